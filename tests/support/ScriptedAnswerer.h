#pragma once

#include "platform/MessageService.h"

#include <QList>
#include <QQueue>

namespace vantrel {

/**
 * A message answerer for tests: records every message shown and answers from
 * a queue (OK, or Yes for a confirmation, when the queue is empty). While it
 * lives it replaces the real boxes.
 */
class ScriptedAnswerer final : public MessageAnswerer
{
public:
    struct Shown
    {
        MessageKind kind;
        QString title;
        QString text;
    };

    ScriptedAnswerer();
    ~ScriptedAnswerer() override;
    Q_DISABLE_COPY_MOVE(ScriptedAnswerer)

    /** The answer to give to the next message. */
    void setNextAnswer(MessageAnswer answer) { m_answers.enqueue(answer); }
    const QList<Shown> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); m_answers.clear(); }

    MessageAnswer show(QWidget *parent, MessageKind kind, const QString &title, const QString &text) override;

private:
    QList<Shown> m_shown;
    QQueue<MessageAnswer> m_answers;
};

} // namespace vantrel
