#include "webbrowser/WebBrowserFactory.h"

#include "webbrowser/WebBrowserView.h"

namespace labnavigator {

BrowserView *WebBrowserFactory::createBrowserView(QWidget *parent)
{
    return new WebBrowserView(parent);
}

} // namespace labnavigator
