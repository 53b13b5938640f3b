#include "browser/BrowserView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>
#include <QLibraryInfo>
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

QString ModulePath()
{
    const QString folder = ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
    return folder + QStringLiteral("/labnavigator_browser");
}

/** Loads the browser module and finds its entry; false with *error when it cannot. */
bool LoadBrowserModule(QString *error)
{
    // Loaded once and kept for the program's life.
    static QLibrary module;
    Factory &create = ModuleFactory();
    if (!create) {
        module.setFileName(ModulePath());
        create = module.load() ? reinterpret_cast<Factory>(module.resolve("labnavigator_CreateBrowserView")) : nullptr;
        if (!create && error)
            *error = module.errorString();
    }
    return create != nullptr;
}

} // namespace

QString ScriptStringLiteral(const QString &text)
{
    // An array of the one string, less its brackets.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

void SetBrowserModuleFolder(const QString &folder)
{
    ModuleFolder() = folder;
}

bool BrowserInstalled()
{
    return QFileInfo(ModulePath() + QStringLiteral(".so")).isFile()
        && QFileInfo(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess")).isFile();
}

BrowserView *CreateBrowserView(QWidget *parent, QString *error)
{
    return LoadBrowserModule(error) ? ModuleFactory()(parent) : nullptr;
}

} // namespace labnavigator
