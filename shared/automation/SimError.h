#pragma once

#include <QString>

#include <stdexcept>

class QDBusError;

namespace vantrel {

/**
 * A failed automation call, raised to the caller of Connect and of the
 * server's methods. Its text is what the default error box shows.
 */
class SimError : public std::runtime_error
{
public:
    enum class Kind {
        NotRegistered, ///< no program serves the class on this machine
        NotRunning,    ///< the simulation that could answer is not running
        Failed         ///< anything else: the program did not start, the object refused, the peer went away
    };

    SimError(Kind kind, const QString &text);
    /** A call to the simulation progId that failed at step ("start", "check the work"), as the learner reads it. */
    static SimError CallFailed(const QString &progId, const QString &step, const QDBusError &error);

    Kind kind() const { return m_kind; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    Kind m_kind;
};

} // namespace vantrel
