#include "browser/BrowserView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWidget>

// The application's shared graphics context, which the web engine draws with (exported by Qt Gui).
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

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

/**
 * The graphics context the web engine shares with the program, made before the
 * engine loads: made by the application at its start instead, it would hold
 * up the first paint of every window, browser or not, by its set-up.
 */
void MakeSharedGraphicsContext()
{
    if (qt_gl_global_share_context())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto *context = new QOpenGLContext(qApp);
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Shared even when it cannot be made (offscreen): the engine then sees it is not valid and draws without it.
    context->create();
    qt_gl_set_global_share_context(context);
}

/** Loads the browser module and finds its entry; false with *error when it cannot. */
bool LoadBrowserModule(QString *error)
{
    // Loaded once and kept for the program's life.
    static QLibrary module;
    Factory &create = ModuleFactory();
    if (!create) {
        MakeSharedGraphicsContext();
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
