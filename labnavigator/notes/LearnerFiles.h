#pragma once

#include <QString>

namespace labnavigator {

/**
 * Where the navigator keeps what a learner's work produces: the notes store
 * and the generated report and movie pages live in the learner's own data
 * folder, so an installed, read-only program folder and several learners on
 * one machine each keep their own marks. The course, the templates and the
 * movies stay in the program folder.
 */
class LearnerFiles
{
public:
    /** appDir: the program folder with a trailing separator; dataDir: the learner's folder. */
    explicit LearnerFiles(QString appDir, QString dataDir = defaultDataDir());

    /** The learner's data folder of this run: vantrel::LearnerData::folder(). */
    static QString defaultDataDir();

    QString appDir() const { return m_appDir; }
    QString dataDir() const { return m_dataDir; }

    /**
     * The notes store: the learner's own once it exists; before that (when
     * the learner's folder cannot be written) the program folder's, so marks
     * still show and the lab still works.
     */
    QString notesFile() const;
    /** The notes store shipped in the program folder (or kept there by an older layout). */
    QString programNotesFile() const;
    QString reportPage() const;
    QString solutionPage() const;

    /**
     * Makes the learner's folder and, when it holds no notes store yet,
     * copies the program folder's there: the shipped empty store, or the
     * notes an older layout kept beside the program, which stay where they
     * were. Runs once per start. False, with *error for the learner, when
     * the folder or the store cannot be written.
     */
    bool prepare(QString *error) const;

private:
    QString learnerNotesFile() const;

    QString m_appDir;
    QString m_dataDir;
};

} // namespace labnavigator
