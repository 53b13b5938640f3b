#include "browser/BrowserView.h"

#include <QCoreApplication>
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

Factory &ModuleFactory()
{
    static Factory create = nullptr;
    return create;
}

} // namespace

void SetBrowserModuleFolder(const QString &folder)
{
    ModuleFolder() = folder;
}

bool LoadBrowserModule(QString *error)
{
    // Loaded once and kept for the program's life.
    static QLibrary module;
    Factory &create = ModuleFactory();
    if (!create) {
        const QString folder = ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
        module.setFileName(folder + QStringLiteral("/labnavigator_browser"));
        create = module.load() ? reinterpret_cast<Factory>(module.resolve("labnavigator_CreateBrowserView")) : nullptr;
        if (!create && error)
            *error = module.errorString();
    }
    return create != nullptr;
}

BrowserView *CreateBrowserView(QWidget *parent, QString *error)
{
    return LoadBrowserModule(error) ? ModuleFactory()(parent) : nullptr;
}

} // namespace labnavigator
