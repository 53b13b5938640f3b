#include "browser/BrowserView.h"

#include <QCoreApplication>
#include <QLibrary>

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

} // namespace labnavigator
