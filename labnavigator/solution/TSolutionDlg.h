#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class QUrl;

namespace Ui {
class TSolutionDlg;
}

namespace labnavigator {

class BrowserPane;

/**
 * Plays a lab's movie (a demonstration or a guided simulation) in a page made
 * from the solution template, beside the lab window and not modally. Made
 * once at start and hidden by "Exit" and the close box; the browser is made
 * with the first movie, since it costs far more than the rest of the start.
 */
class TSolutionDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSolutionDlg)
public:
    TSolutionDlg(QString appDir, QWidget *parent = nullptr);
    ~TSolutionDlg() override;

    /**
     * Writes the page for the movie (a file name under RESOURCES/SHOCKED) and
     * lets the browser open it, or, when the browser shows the player's page
     * already, hands the movie to that player; the caller then shows the
     * window. False after an error box when the template cannot be read, the
     * page cannot be written or the browser cannot be made: the window then
     * keeps its page.
     */
    bool ShowMovie(const QString &fileName);
    /** The restart button's caption, set before each showing ("Restart Demonstration"). */
    void setRestartCaption(const QString &caption);
    /** The movie shown with the restart caption and the window brought forward; false after ShowMovie's error box. */
    bool PlayMovie(const QString &restartCaption, const QString &fileName);
    /** Stops, rewinds and plays the movie through the page; nothing before a document has loaded. */
    void Restart();

    /** The viewer's browser, made with the first movie. */
    BrowserPane *browserPane() const { return m_pane; }
    QString pageFile() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    /** Has the player of the shown page open movie, or loads page anew when that page holds no player. */
    void openInShownPlayer(const QString &movie, const QUrl &page);

    std::unique_ptr<Ui::TSolutionDlg> m_ui;
    QString m_appDir;
    QPushButton *m_restartBut;
    BrowserPane *m_pane;
    bool m_documentCompleted = false;
};

} // namespace labnavigator
