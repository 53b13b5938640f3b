#include "automation/SimError.h"

namespace vantrel {

SimError::SimError(Kind kind, const QString &text)
    : std::runtime_error(text.toStdString())
    , m_kind(kind)
{
}

} // namespace vantrel
