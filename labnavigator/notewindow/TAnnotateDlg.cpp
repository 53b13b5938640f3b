/*
 * Runs the "My Notes" dialog for one lab through a NoteSession. editNote loads the note, and on
 * failure shows the store's error and returns Rejected without showing. OK commits the memo text
 * and closes only when the save succeeds. Cancel closes without saving, and the next LoadNote
 * reloads the file. An event filter on the memo swallows Return and Enter key presses.
 */
#include "notewindow/TAnnotateDlg.h"

#include "ui_TAnnotateDlg.h"

#include "widgets/NavigatorIcons.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/MessageService.h"

#include <QKeyEvent>
#include <QPushButton>

namespace labnavigator {

TAnnotateDlg::TAnnotateDlg(QString notesFile, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::TAnnotateDlg>())
    , m_session(NotesStore(std::move(notesFile)))
{
    m_ui->setupUi(this);
    m_ui->NotesIcon->setPixmap(NavigatorIcons::picture(QStringLiteral("notes"), QSize(32, 32)));
    m_ui->NoteMemo->installEventFilter(this);
    QPushButton *ok = m_ui->ButtonRow->addButton(QStringLiteral("&OK"), QStringLiteral("OKBut"), vantrel::ButtonRole::Own);
    // The Reject role closes the dialog without committing, so nothing is saved.
    m_ui->ButtonRow->addButton(QStringLiteral("&Cancel"), QStringLiteral("CancelBut"), vantrel::ButtonRole::Reject);
    connect(ok, &QPushButton::clicked, this, &TAnnotateDlg::saveAndClose);
}

TAnnotateDlg::~TAnnotateDlg() = default;

QPlainTextEdit *TAnnotateDlg::memo() const
{
    return m_ui->NoteMemo;
}

bool TAnnotateDlg::LoadNote(const QString &labId)
{
    QString error;
    if (!m_session.LoadNote(labId, &error)) {
        // The dialog is not shown yet, so the error box is parented to its parent.
        vantrel::MessageService::error(parentWidget(), error);
        return false;
    }
    m_ui->NoteMemo->setPlainText(m_session.text());
    return true;
}

int TAnnotateDlg::editNote(const QString &labId)
{
    if (!LoadNote(labId))
        return Rejected;
    vantrel::CentreOnScreen(this);
    m_ui->NoteMemo->setFocus();
    return exec();
}

bool TAnnotateDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Enter does not break lines in the note; pasted line breaks are kept.
    if (watched == m_ui->NoteMemo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Both main Return and keypad Enter are swallowed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAnnotateDlg::saveAndClose()
{
    QString error;
    // A failed commit keeps the session and the text, so OK can be pressed again.
    if (!m_session.commit(m_ui->NoteMemo->toPlainText(), &error)) {
        vantrel::MessageService::error(this, error);
        return;
    }
    accept();
}

} // namespace labnavigator
