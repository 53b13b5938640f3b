#include "browserapi/BrowserView.h"

namespace labnavigator {

BrowserView::~BrowserView() = default;

} // namespace labnavigator
