#pragma once

#include <QtGlobal>

namespace vantrel {

/**
 * Whether the main thread is handling an event, for other threads to read:
 * a mark that is odd while the main thread handles one and grows by two with
 * each, so an unchanged even mark means nothing has run there in between.
 * Only an application that reports its handling (GuardedApplication) keeps
 * it; without one, isKept() is false and a reader must take the main thread
 * as busy.
 */
class MainThreadActivity
{
public:
    /** Counts the main thread's handling of one event for its lifetime; made on the main thread only. */
    class Handling
    {
        Q_DISABLE_COPY_MOVE(Handling)
    public:
        Handling();
        ~Handling();
    };

    /** The application reports its handling from now on (true) or no longer (false). */
    static void setKept(bool kept);
    static bool isKept();
    /** The mark now; any thread. */
    static quint64 mark();
};

} // namespace vantrel
