#include "accessories/TCommandPrompt.h"

#include "ui_TCommandPrompt.h"

#include "platform/WindowAccessible.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace desktop {

namespace {

// Each line ends with a line break, so "one character before the end" is the end of the last line.
const QString prompt = QStringLiteral("C:\\WINNT>\n");
const QString initialText = QStringLiteral("Microsoft Windows 2000 [Version 5.00.21\n"
                                           "(C) Copyright 1985-2000 Microsoft Corp.\n"
                                           "\n")
    + prompt;

} // namespace

TCommandPrompt::TCommandPrompt(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TCommandPrompt>())
{
    vantrel::AnnounceAsWindow(staticMetaObject);
    m_ui->setupUi(this);
    m_ui->Memo1->setPlainText(initialText);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    m_ui->Memo1->setFont(font);
    QPalette colours = m_ui->Memo1->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    m_ui->Memo1->setPalette(colours);
    m_ui->Memo1->installEventFilter(this);
}

TCommandPrompt::~TCommandPrompt() = default;

QPlainTextEdit *TCommandPrompt::textArea() const
{
    return m_ui->Memo1;
}

void TCommandPrompt::placeCaret(int position)
{
    QTextCursor cursor = m_ui->Memo1->textCursor();
    cursor.setPosition(position);
    m_ui->Memo1->setTextCursor(cursor);
}

bool TCommandPrompt::eventFilter(QObject *watched, QEvent *event)
{
    // A popup menu handing the focus back is no switch to this window.
    if (watched == m_ui->Memo1 && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        QTextCursor end(m_ui->Memo1->document());
        end.movePosition(QTextCursor::End);
        end.insertText(prompt);
        const int length = m_ui->Memo1->document()->characterCount() - 1;
        placeCaret(m_justShown ? length - 1 : length);
        m_justShown = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TCommandPrompt::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_justShown = true;
    m_ui->Memo1->setFocus();
    // Until the window is active the focus has not arrived; the caret already stands where it will stay.
    if (!m_ui->Memo1->hasFocus())
        placeCaret(m_ui->Memo1->document()->characterCount() - 2);
}

void TCommandPrompt::hideEvent(QHideEvent *event)
{
    m_justShown = false;
    QWidget::hideEvent(event);
}

} // namespace desktop
