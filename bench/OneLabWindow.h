#pragma once

#include "catalog/Catalogue.h"
#include "labwindow/LabWindowContext.h"
#include "labwindow/TLabNavForm.h"
#include "platform/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

/**
 * The lab window over a program folder of its own with one "simulation" lab,
 * "lab", loaded but not shown: the page beside the buttons needs the browser,
 * which the lab window's benchmarks leave out.
 */
struct OneLabWindow
{
    /** resourceExtra goes into the lab's resource after its simref (its goals, say). */
    bool make(const QByteArray &resourceExtra = {})
    {
        QDir(folder.path()).mkpath(QStringLiteral("UserDATA"));
        const QByteArray catalogueXml = R"(<vantrel><courses><course><title>S</title><information>i</information><topic><title>T</title><lab id="lab"/></topic></course></courses>
<resources><resource id="lab"><title>Lab</title><href>lab.htm</href><simref type="simulation"><start>sims/desktop.exe</start></simref>)"
            + resourceExtra + "</resource></resources></vantrel>";
        if (!write(QStringLiteral("vantrel.xml"), catalogueXml) || !write(QStringLiteral("UserDATA/VantrelUserNotes.xml"), "<root/>"))
            return false;
        if (!catalogue.LoadLabs(folder.filePath(QStringLiteral("vantrel.xml"))))
            return false;
        form = std::make_unique<labnavigator::TLabNavForm>(labnavigator::LabWindowContext{
            folder.path() + u'/', vantrel::SettingsStore(folder.filePath(QStringLiteral("s.ini"))), nullptr, nullptr, {}});
        labnavigator::TCourse *course = catalogue.Courses().front().get();
        labnavigator::TTopic *topic = course->Topics.front().get();
        form->LoadLab(course, topic, topic->Labs.front().get());
        return true;
    }

    bool write(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(folder.filePath(relative));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir folder;
    labnavigator::Catalogue catalogue;
    std::unique_ptr<labnavigator::TLabNavForm> form;
};
