#pragma once

#include <QString>

namespace adsconsole {

class Directory;

/**
 * One lab's saved directory in the learner's data folder
 * (vantrel::LearnerData::labStateFile). It is
 * replaced whole at every save, so a kill during a save leaves the previous
 * one; a file that cannot be read back (damaged, from a newer version, for
 * another lab) is kept aside under another name, never deleted.
 */
class SavedLab
{
public:
    explicit SavedLab(const QString &labId);

    QString labId() const { return m_labId; }
    QString filePath() const { return m_filePath; }

    enum class Outcome {
        NoneSaved, ///< the lab has no saved directory; the directory is as it was
        Restored,  ///< the directory holds the saved tree in place of its own
        SetAside,  ///< the file could not be read and was kept aside; the directory holds no tree, or part of one
    };
    /**
     * Puts the lab's saved tree in place of the directory's own, whose
     * objects stay owned (DirectoryFile::DetachTree). On SetAside, *message
     * tells the learner what happened and where the file now is.
     */
    Outcome restore(Directory &directory, QString *message) const;
    /** Saves the directory for the lab; false with *error when it could not be written. */
    bool save(const Directory &directory, QString *error) const;
    /** Forgets the saved directory, so the lab's next start is seeded; true when none is left. */
    bool discard() const;

private:
    QString m_labId;
    QString m_filePath;
};

} // namespace adsconsole
