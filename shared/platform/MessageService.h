#pragma once

#include <QString>

class QWidget;

namespace vantrel {

/** The four kinds of user-facing message box. */
enum class MessageKind { Warning, Error, Information, Confirmation };

/** What the user answered: OK for the one-button kinds, Yes or No for a confirmation. */
enum class MessageAnswer { Ok, Yes, No };

/** Shows a message and returns the answer; tests install their own. */
class MessageAnswerer
{
public:
    virtual ~MessageAnswerer() = default;
    virtual MessageAnswer show(QWidget *parent, MessageKind kind, const QString &title, const QString &text) = 0;
};

/**
 * The one way the programs show message boxes. Warning, error and
 * information boxes have an OK button; a confirmation has Yes and No.
 */
namespace MessageService {

void warning(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);
void information(QWidget *parent, const QString &text);
/** True when the user answered Yes. */
bool confirm(QWidget *parent, const QString &text);

/** The title a box of this kind carries. */
QString titleFor(MessageKind kind);

/** Replaces the answerer (nullptr restores the real boxes); the caller keeps ownership. */
void setAnswerer(MessageAnswerer *answerer);

} // namespace MessageService

/** True when a equals b exactly; otherwise shows message as a warning and returns false. */
bool SameTextOrWarn(const QString &a, const QString &b, const QString &message);

} // namespace vantrel
