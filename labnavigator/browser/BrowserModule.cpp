#include "browser/BrowserModule.h"

#include "browserapi/BrowserFactory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QSurfaceFormat>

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

QString ModulePath()
{
    const QString folder = ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
    return folder + QStringLiteral("/labnavigator_browser.so");
}

/**
 * The graphics context the web engine shares with the program, made before the
 * engine loads: made by the application at its start instead, it would hold
 * up the first paint of every window, browser or not, by its set-up. The
 * engine needs only the context. Qt::AA_ShareOpenGLContexts is not set: it
 * only asks the application to make this context at its start, and set
 * later it merely draws a warning.
 */
void MakeSharedGraphicsContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(qApp);
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Shared even when it cannot be made (offscreen): the engine then sees it is not valid and draws without it.
    context->create();
    qt_gl_set_global_share_context(context);
}

/**
 * The factory of the module at path, loaded on first use and kept for the
 * program's life; nullptr with *error when it cannot be had. The interface id
 * is read from the file before the module is loaded, so a module of another
 * version never runs.
 */
BrowserFactory *LoadBrowserFactory(const QString &path, QString *error)
{
    static QHash<QString, BrowserFactory *> loaded;
    if (BrowserFactory *factory = loaded.value(path))
        return factory;
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return nullptr;
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("the browser module %1 is missing.").arg(path));
    QPluginLoader module(path);
    const QString iid = module.metaData().value(QStringLiteral("IID")).toString();
    if (iid.isEmpty())
        return fail(QStringLiteral("the browser module %1 is not a browser module: %2").arg(path, module.errorString()));
    if (iid != QLatin1String(LABNAVIGATOR_BROWSER_FACTORY_IID)) {
        return fail(QStringLiteral("the browser module %1 is of another version (%2, not %3).")
                        .arg(path, iid, QLatin1String(LABNAVIGATOR_BROWSER_FACTORY_IID)));
    }
    MakeSharedGraphicsContext();
    QObject *root = module.instance();
    auto *factory = qobject_cast<BrowserFactory *>(root);
    if (!factory) {
        return fail(root ? QStringLiteral("the browser module %1 offers no browser.").arg(path)
                         : QStringLiteral("the browser module %1 cannot be loaded: %2").arg(path, module.errorString()));
    }
    loaded.insert(path, factory);
    return factory;
}

} // namespace

void SetBrowserModuleFolder(const QString &folder)
{
    ModuleFolder() = folder;
}

bool BrowserInstalled()
{
    return QFileInfo(ModulePath()).isFile()
        && QFileInfo(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess")).isFile();
}

BrowserView *CreateBrowserView(QWidget *parent, QString *error)
{
    BrowserFactory *factory = LoadBrowserFactory(ModulePath(), error);
    return factory ? factory->createBrowserView(parent) : nullptr;
}

} // namespace labnavigator
