#include "accessories/TCommandPrompt.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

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
    , m_text(new QPlainTextEdit(initialText, this))
{
    setObjectName(QStringLiteral("CommandPrompt"));
    setWindowTitle(QStringLiteral("Command Prompt"));
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setAccessibleName(QStringLiteral("Command Prompt"));
    m_text->setFrameShape(QFrame::NoFrame);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    m_text->setFont(font);
    QPalette colours = m_text->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    m_text->setPalette(colours);
    m_text->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(640, 400);
}

void TCommandPrompt::placeCaret(int position)
{
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(position);
    m_text->setTextCursor(cursor);
}

bool TCommandPrompt::eventFilter(QObject *watched, QEvent *event)
{
    // A popup menu handing the focus back is no switch to this window.
    if (watched == m_text && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        QTextCursor end(m_text->document());
        end.movePosition(QTextCursor::End);
        end.insertText(prompt);
        const int length = m_text->document()->characterCount() - 1;
        placeCaret(m_justShown ? length - 1 : length);
        m_justShown = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TCommandPrompt::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_justShown = true;
    m_text->setFocus();
    // Until the window is active the focus has not arrived; the caret already stands where it will stay.
    if (!m_text->hasFocus())
        placeCaret(m_text->document()->characterCount() - 2);
}

void TCommandPrompt::hideEvent(QHideEvent *event)
{
    m_justShown = false;
    QWidget::hideEvent(event);
}

} // namespace desktop
