#pragma once

#include <functional>

class QWidget;

namespace vantrel {

/**
 * Runs action from the event loop as soon as widget is visible, for a modal
 * window about to be shown by the call that follows (it gives up after the
 * timeout). Returns at once.
 */
void WhenShown(QWidget *widget, std::function<void()> action, int timeoutMs = 10000);

} // namespace vantrel
