#include "platform/MainThreadActivity.h"

#include <atomic>

namespace vantrel {

namespace {

std::atomic<bool> kept{false};
std::atomic<quint64> activityMark{0};
/** Events being handled on the main thread, nested ones included; read and written there only. */
int depth = 0;

/** The main thread alone writes the mark: a plain store, cheaper than an atomic addition, is enough. */
void advanceMark()
{
    activityMark.store(activityMark.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

} // namespace

MainThreadActivity::Handling::Handling()
{
    if (depth++ == 0)
        advanceMark();
}

MainThreadActivity::Handling::~Handling()
{
    if (--depth == 0)
        advanceMark();
}

void MainThreadActivity::setKept(bool isKept)
{
    kept.store(isKept);
}

bool MainThreadActivity::isKept()
{
    return kept.load();
}

quint64 MainThreadActivity::mark()
{
    return activityMark.load(std::memory_order_acquire);
}

} // namespace vantrel
