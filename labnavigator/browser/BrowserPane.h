#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <functional>

class QAbstractButton;
class QWidget;

namespace labnavigator {

class BrowserView;

/**
 * A window's embedded browser `WB` in a frame: the page it shows and its
 * text size 0..4. The browser itself is made when the frame is first shown
 * (or when ensureBrowser asks for it), since the engine costs far more than
 * the rest of the program's start; a page asked for before then opens as
 * soon as it exists. Every window that shows pages reaches its browser
 * through its pane, and only the pane talks to the browser.
 */
class BrowserPane : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserPane)
public:
    /** The browser goes into frame's layout, with accessibleName. */
    BrowserPane(QWidget *frame, QString accessibleName);

    /** Makes the browser when it does not exist yet; false with *error when the browser module cannot be loaded. */
    bool ensureBrowser(QString *error);
    /** Nullptr until the browser was made; for those that read the page (tests, benchmarks). */
    BrowserView *browser() const { return m_browser; }

    /** Opens url, at once when the browser exists, else as soon as it is made. */
    void navigate(const QUrl &url);
    /** The page last asked for; empty before the first. */
    QUrl requestedUrl() const { return m_requested; }
    /** True once the page last asked for has loaded, until another is asked for. */
    bool requestedPageLoaded() const { return m_requestedLoaded; }

    int ZoomLevel() const { return m_zoomLevel; }
    /** Takes the text size, brought within 0..4, without sending it. */
    void setZoomLevel(int level);
    /** The window's text-size buttons: their pictures, and a size smaller or larger on a click, sent at once. */
    void useZoomButtons(QAbstractButton *smaller, QAbstractButton *larger);
    /** The browser's zoom factor for a text size 0..4; the five sizes grow. */
    static double zoomFactorFor(int zoomLevel);
    /**
     * Sends the text size to the document. Nothing without a document; a
     * document that failed to load cannot take it: "Cannot connect to
     * document! (20)" in an error box over messageParent.
     */
    void ApplyZoom(QWidget *messageParent);
    /** True when a page was asked for and has not failed to load; else false, after the error box when it failed. */
    bool documentUsable(QWidget *messageParent);

    /**
     * Prints the document after the print dialog; false when there is no
     * browser or the learner cancels. printFinished follows a print that started.
     */
    bool print();
    /**
     * Runs a script in the shown document, nothing without a browser; result,
     * when given, receives its value (see BrowserView::runJavaScript).
     */
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> result = {});

signals:
    /** A page is loading: progress and its maximum. */
    void loadProgress(int progress, int maximum);
    /** A page has loaded (true) or failed to (false). */
    void loadFinished(bool ok);
    /** A print that started has ended. */
    void printFinished(bool ok);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepZoom(int step);

    QWidget *m_frame;
    QString m_accessibleName;
    BrowserView *m_browser = nullptr;
    QUrl m_requested;
    int m_zoomLevel = 2;
    bool m_loadFailed = false;
    bool m_requestedLoaded = false;
};

} // namespace labnavigator
