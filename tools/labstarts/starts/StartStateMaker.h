#pragma once

#include <QString>
#include <QStringList>

namespace labnavigator { class Catalogue; }

namespace labstarts {

/**
 * Prepares the starts of the labs whose catalogue entries name a setup
 * script (labnavigator::StartStateScript): each script runs once on a fresh
 * console, with setup steps allowed, and the directory it leaves is written
 * as the start (adsconsole::LabStart) of every lab that names it. The
 * folder of starts holds nothing else: a start that no lab names any more
 * is removed once every script has run.
 */
class StartStateMaker
{
public:
    /** Scripts are named relative to courseFolder; the starts go into startsFolder. */
    StartStateMaker(const QString &courseFolder, const QString &startsFolder);

    /** False with *error at the first script that fails (with its line) or start that cannot be written. */
    bool make(const labnavigator::Catalogue &catalogue, QString *error) const;

private:
    /** Runs the script on a fresh console and writes each lab's start from what it leaves. */
    bool prepare(const QString &scriptFile, const QStringList &labs, QString *error) const;
    /** Removes the starts of labs outside the list. */
    bool removeOthers(const QStringList &labs, QString *error) const;

    QString m_courseFolder;
    QString m_startsFolder;
};

} // namespace labstarts
