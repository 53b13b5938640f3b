/*
 * Works out where the notes store and the generated report and solution pages live. The learner's
 * data folder holds them, and the program folder is the fallback. notesFile checks the disk on
 * each call, so it switches to the learner's store once prepare has made it. prepare copies the
 * program folder's store into the learner's folder only when no learner store exists. Every
 * failure yields one message that says marks cannot be kept but labs still work.
 */
#include "notes/LearnerFiles.h"

#include "platform/AppDir.h"
#include "platform/LearnerData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace labnavigator {

namespace {

const QString NotesName = QStringLiteral("VantrelUserNotes.xml");

} // namespace

LearnerFiles::LearnerFiles(QString appDir, QString dataDir)
    : m_appDir(std::move(appDir))
    , m_dataDir(std::move(dataDir))
{
}

QString LearnerFiles::defaultDataDir()
{
    return vantrel::LearnerData::folder();
}

QString LearnerFiles::learnerNotesFile() const
{
    // The data folder is joined with '/', so it is expected without a trailing separator.
    return m_dataDir + u'/' + NotesName;
}

QString LearnerFiles::notesFile() const
{
    const QString own = learnerNotesFile();
    return QFileInfo::exists(own) ? own : programNotesFile();
}

QString LearnerFiles::programNotesFile() const
{
    // The shipped store is resolved against the program folder through vantrel::AppDir.
    return vantrel::AppDir::resolve(QStringLiteral("UserDATA/") + NotesName, m_appDir);
}

QString LearnerFiles::reportPage() const
{
    return m_dataDir + QStringLiteral("/PROGRESSREPORT.HTM");
}

QString LearnerFiles::solutionPage() const
{
    return m_dataDir + QStringLiteral("/SOLUTION.HTM");
}

bool LearnerFiles::prepare(QString *error) const
{
    const QString own = learnerNotesFile();
    // An existing learner store is never overwritten, so calling this again changes nothing.
    if (QFileInfo::exists(own))
        return true;
    const QString notKept = QStringLiteral("Your marks and notes cannot be kept on this computer: %1. "
                                           "You can still do every lab.");
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_dataDir)) {
        if (error)
            *error = notKept.arg(QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(m_dataDir)));
        return false;
    }
    QFile program(programNotesFile());
    if (!program.open(QIODevice::ReadOnly)) {
        if (error)
            *error = notKept.arg(QStringLiteral("%1 cannot be read").arg(QDir::toNativeSeparators(program.fileName())));
        return false;
    }
    // Written afresh rather than copied, so the learner's store does not keep an installed file's read-only mode.
    QSaveFile copy(own);
    const QByteArray bytes = program.readAll();
    // commit runs only when every byte was written, and an uncommitted QSaveFile leaves no file
    // behind.
    if (copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.commit())
        return true;
    if (error)
        *error = notKept.arg(QStringLiteral("%1 cannot be written (%2)").arg(QDir::toNativeSeparators(own), copy.errorString()));
    return false;
}

} // namespace labnavigator
