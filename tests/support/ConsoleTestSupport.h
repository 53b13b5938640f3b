#pragma once

#include "support/DirectoryPath.h"

#include "model/Directory.h"
#include "model/TBaseADSObject.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace adsconsole {

/** A private, empty settings folder and a fixed locale for the tests of one program. */
inline void useTestEnvironment(const QTemporaryDir &home)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QLocale::setDefault(QLocale::c());
}

/** The path below the Sites and Services root. */
inline TBaseADSObject *sitesObject(const Directory &directory, QStringList names)
{
    names.prepend(QStringLiteral("Active Directory Sites and Services"));
    return objectAt(directory, names);
}

/**
 * Runs act on the next modal window as soon as it is open; act must close it.
 * Call it before the command that opens the window.
 */
inline void onNextModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, qApp, [act = std::move(act)] {
        QWidget *modal = nullptr;
        if (QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 5000))
            act(modal);
    });
}

} // namespace adsconsole
