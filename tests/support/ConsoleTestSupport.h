#pragma once

#include "support/DirectoryPath.h"
#include "support/ModalSteps.h"

#include "model/Directory.h"
#include "model/TBaseADSObject.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace adsconsole
