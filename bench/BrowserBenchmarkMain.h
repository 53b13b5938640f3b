#pragma once

#include "BenchmarkMain.h"
#include "browser/BrowserModule.h"

#include <QApplication>

/**
 * The whole of main() for benchmarks that show pages in the browser module of
 * the build's program folder (APPDIR), offscreen unless a platform is named.
 */
inline int RunBrowserBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The browser's helper process cannot start its sandbox as root.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    labnavigator::SetBrowserModuleFolder(QStringLiteral(APPDIR));
    return RunBenchmarks(argc, argv);
}
