#include "support/ScriptedAnswerer.h"

namespace vantrel {

ScriptedAnswerer::ScriptedAnswerer()
{
    MessageService::setAnswerer(this);
}

ScriptedAnswerer::~ScriptedAnswerer()
{
    MessageService::setAnswerer(nullptr);
}

MessageAnswer ScriptedAnswerer::show(QWidget *, MessageKind kind, const QString &title, const QString &text)
{
    m_shown.append({kind, title, text});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return kind == MessageKind::Confirmation ? MessageAnswer::Yes : MessageAnswer::Ok;
}

} // namespace vantrel
