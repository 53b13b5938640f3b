#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace labnavigator {

/**
 * The embedded web browser, as the windows use it. Its one implementation
 * lives in the browser module, loaded at the first showing of a page: the
 * browser engine would otherwise slow every start of the program, though most
 * starts never show a report. This class lives in a shared library that the
 * program and the module both link, so its signals have one meta-object.
 */
class BrowserView : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserView)
public:
    using QObject::QObject;
    ~BrowserView() override;

    /** The browser's widget; the caller puts it in a layout, and deleting the widget deletes the view. */
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void setZoomFactor(double factor) = 0;
    virtual double zoomFactor() const = 0;
    /** Asks for a printer with the print dialog and starts printing; false when the learner cancels. */
    virtual bool printWithDialog() = 0;
    /**
     * Runs a script in the shown document; result, when given, receives the
     * script's value once it has run (an invalid value when it failed). A
     * callback, not a signal: it is the answer to this one call.
     */
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &)> result = {}) = 0;

signals:
    /** A page has loaded (true) or failed to (false). */
    void loadFinished(bool ok);
    /** A page is loading, with its progress in percent. */
    void loadProgress(int percent);
    /** A print that started has ended. */
    void printFinished(bool ok);
};

} // namespace labnavigator
