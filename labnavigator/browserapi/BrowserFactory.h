#pragma once

#include <QtPlugin>

class QWidget;

namespace labnavigator {

class BrowserView;

/**
 * What the browser module offers the program: new browsers. The interface id
 * carries its version; a module built for another version is refused before
 * it is loaded.
 */
class BrowserFactory
{
public:
    virtual ~BrowserFactory() = default;

    /** A new browser in parent, owned by its widget. */
    virtual BrowserView *createBrowserView(QWidget *parent) = 0;
};

} // namespace labnavigator

#define LABNAVIGATOR_BROWSER_FACTORY_IID "org.vantrel.labnavigator.BrowserFactory/1.0"
Q_DECLARE_INTERFACE(labnavigator::BrowserFactory, LABNAVIGATOR_BROWSER_FACTORY_IID)
