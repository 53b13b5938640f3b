#include "browser/BrowserView.h"

#include <QCoreApplication>
#include <QLayout>
#include <QLibrary>
#include <QWidget>

namespace labnavigator {

namespace {

QString &ModuleFolder()
{
    static QString folder;
    return folder;
}

using Factory = BrowserView *(*)(QWidget *);

} // namespace

void SetBrowserModuleFolder(const QString &folder)
{
    ModuleFolder() = folder;
}

BrowserView *CreateBrowserView(QWidget *parent, QString *error)
{
    // Loaded once and kept for the program's life.
    static QLibrary module;
    static Factory create = nullptr;
    if (!create) {
        const QString folder = ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
        module.setFileName(folder + QStringLiteral("/labnavigator_browser"));
        create = module.load() ? reinterpret_cast<Factory>(module.resolve("labnavigator_CreateBrowserView")) : nullptr;
        if (!create) {
            if (error)
                *error = module.errorString();
            return nullptr;
        }
    }
    return create(parent);
}

BrowserView *CreateBrowserViewIn(QWidget *frame, const QString &accessibleName, QString *error)
{
    BrowserView *browser = CreateBrowserView(frame, error);
    if (!browser)
        return nullptr;
    QWidget *view = browser->widget();
    view->setObjectName(QStringLiteral("WB"));
    view->setAccessibleName(accessibleName);
    frame->layout()->addWidget(view);
    return browser;
}

} // namespace labnavigator
