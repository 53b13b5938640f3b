#include "platform/MainThreadActivity.h"

#include <atomic>

namespace vantrel {

namespace {

std::atomic<bool> kept{false};
std::atomic<quint64> activityMark{0};
/** Events being handled on the main thread, nested ones included; read and written there only. */
int depth = 0;

} // namespace

MainThreadActivity::Handling::Handling()
{
    if (depth++ == 0)
        activityMark.fetch_add(1);
}

MainThreadActivity::Handling::~Handling()
{
    if (--depth == 0)
        activityMark.fetch_add(1);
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
    return activityMark.load();
}

} // namespace vantrel
