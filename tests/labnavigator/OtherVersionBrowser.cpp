// A browser module built for another version of the browser interface. The
// navigator must refuse it without loading it; loading it would leave its mark.
#include <QObject>
#include <QtPlugin>

class OtherVersionBrowser : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.vantrel.labnavigator.BrowserFactory/0.9")
};

// Set when the module is loaded, which the test must never see.
static const bool loadedMark = qputenv("OTHER_VERSION_BROWSER_LOADED", "1");

#include "OtherVersionBrowser.moc"
