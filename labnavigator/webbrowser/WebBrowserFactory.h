#pragma once

#include "browserapi/BrowserFactory.h"

#include <QObject>

namespace labnavigator {

/** The browser module's root object: makes browsers over the web engine. */
class WebBrowserFactory final : public QObject, public BrowserFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LABNAVIGATOR_BROWSER_FACTORY_IID)
    Q_INTERFACES(labnavigator::BrowserFactory)
public:
    BrowserView *createBrowserView(QWidget *parent) override;
};

} // namespace labnavigator
