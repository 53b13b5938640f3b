#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace labnavigator {

/**
 * The embedded web browser, as the windows use it. It lives in a module of
 * its own that is loaded at the first showing of a page: the browser engine
 * would otherwise slow every start of the program, though most starts never
 * show a report.
 */
class BrowserView
{
public:
    virtual ~BrowserView() = default;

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
     * script's value once it has run (an invalid value when it failed).
     */
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &)> result = {}) = 0;

    /** Called when a page has loaded (true) or failed to (false). */
    std::function<void(bool)> onLoadFinished;
    /** Called as a page loads, with its progress in percent. */
    std::function<void(int)> onLoadProgress;
    /** Called when a print that started has ended. */
    std::function<void(bool)> onPrintFinished;
};

/**
 * text as a script's string literal (in double quotes, as JSON writes it), so
 * that no character of it can end the string and run as script.
 */
QString ScriptStringLiteral(const QString &text);

/**
 * A new browser in parent, loading the browser module on first use from the
 * module folder. Nullptr with *error when the module cannot be loaded.
 */
BrowserView *CreateBrowserView(QWidget *parent, QString *error);

/**
 * Whether the program has an embedded browser: its browser module lies in
 * the module folder and the browser engine's helper program is installed.
 * Only the files are looked at, since loading the engine costs more than the
 * rest of the start; a browser that then fails to load says so where a window
 * first shows a page.
 */
bool BrowserInstalled();

/** Where the browser module lies: the program's folder unless set (tests run from elsewhere). */
void SetBrowserModuleFolder(const QString &folder);

} // namespace labnavigator
