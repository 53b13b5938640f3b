#pragma once

#include "notes/NoteSession.h"

#include <QDialog>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TAnnotateDlg;
}

namespace labnavigator {

/**
 * "My Notes": the learner's free-text note on one lab. The notes document is
 * loaded when the note is opened and saved only on OK; a save that fails
 * keeps the dialog open with the text, so nothing typed is lost.
 */
class TAnnotateDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAnnotateDlg)
public:
    explicit TAnnotateDlg(QString notesFile, QWidget *parent = nullptr);
    ~TAnnotateDlg() override;

    /** Loads the lab's note into the memo; false after the store's error box when it cannot be loaded. */
    bool LoadNote(const QString &labId);
    /** LoadNote, then shows the dialog modally; Rejected without showing when the note cannot be loaded. */
    int editNote(const QString &labId);

    QPlainTextEdit *memo() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveAndClose();

    std::unique_ptr<Ui::TAnnotateDlg> m_ui;
    NoteSession m_session;
};

} // namespace labnavigator
