/*
 * Routes every message box through one replaceable answerer. The public functions pass the kind,
 * the title from titleFor and the text to currentAnswerer. By default that is a BoxAnswerer, which
 * shows a modal QMessageBox. setAnswerer swaps the shared pointer, so tests can give answers
 * without any window, and the pointer never owns what it points to. confirm turns the answer into
 * a bool, while warning, error and information ignore it.
 */
#include "platform/MessageService.h"

#include <QMessageBox>

namespace vantrel {

namespace {

class BoxAnswerer final : public MessageAnswerer
{
public:
    MessageAnswer show(QWidget *parent, MessageKind kind, const QString &title, const QString &text) override
    {
        // Any kind not named in this chain, which leaves Confirmation, gets the question icon.
        const QMessageBox::Icon icon = kind == MessageKind::Warning ? QMessageBox::Warning
            : kind == MessageKind::Error                            ? QMessageBox::Critical
            : kind == MessageKind::Information                      ? QMessageBox::Information
                                                                    : QMessageBox::Question;
        const bool confirmation = kind == MessageKind::Confirmation;
        QMessageBox box(icon, title, text,
                        confirmation ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
        // The text may quote what the learner typed or a file held: it is never read as markup.
        box.setTextFormat(Qt::PlainText);
        // Enter picks Yes on a confirmation and Escape picks No, so a dismissed question counts as
        // a refusal.
        box.setDefaultButton(confirmation ? QMessageBox::Yes : QMessageBox::Ok);
        box.setEscapeButton(confirmation ? QMessageBox::No : QMessageBox::Ok);
        const int result = box.exec();
        // A one-button box answers Ok whatever exec returned.
        if (!confirmation)
            return MessageAnswer::Ok;
        return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
};

BoxAnswerer boxAnswerer;
// Every call goes through this pointer, so a replaced answerer must stay alive until it is
// replaced again or restored.
MessageAnswerer *currentAnswerer = &boxAnswerer;

MessageAnswer showMessage(QWidget *parent, MessageKind kind, const QString &text)
{
    return currentAnswerer->show(parent, kind, MessageService::titleFor(kind), text);
}

} // namespace

namespace MessageService {

void warning(QWidget *parent, const QString &text) { showMessage(parent, MessageKind::Warning, text); }
void error(QWidget *parent, const QString &text) { showMessage(parent, MessageKind::Error, text); }
void information(QWidget *parent, const QString &text) { showMessage(parent, MessageKind::Information, text); }

bool confirm(QWidget *parent, const QString &text)
{
    return showMessage(parent, MessageKind::Confirmation, text) == MessageAnswer::Yes;
}

QString titleFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral("Warning");
    case MessageKind::Error: return QStringLiteral("Error");
    case MessageKind::Information: return QStringLiteral("Information");
    case MessageKind::Confirmation: return QStringLiteral("Confirm");
    }
    // Reached only for a value outside the enum, which gets an empty title.
    return {};
}

void setAnswerer(MessageAnswerer *answerer)
{
    currentAnswerer = answerer ? answerer : &boxAnswerer;
}

} // namespace MessageService

// The comparison is exact, with case and blanks counted, and the warning box has no parent window.
bool SameTextOrWarn(const QString &a, const QString &b, const QString &message)
{
    if (a == b)
        return true;
    MessageService::warning(nullptr, message);
    return false;
}

} // namespace vantrel
