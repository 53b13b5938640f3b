#pragma once

#include <QByteArray>
#include <QString>

namespace adsconsole {

class Directory;

/**
 * One lab's saved directory in the learner's data folder
 * (vantrel::LearnerData::labStateFile). It is
 * replaced whole at every save, so a kill during a save leaves the previous
 * one. A damaged file (or one for another lab) is kept aside under another
 * name, never deleted; one from a newer version, or one that could not be
 * opened, is left where it is, and must not be saved over.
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
        SetAside,  ///< the file was damaged and was kept aside; the directory holds no tree, or part of one
        KeptNewer, ///< a newer version saved it; it is left in place, the directory holds no tree
        NotOpened, ///< it could not be opened; it is left in place, the directory is as it was
    };
    /**
     * Puts the lab's saved tree in place of the directory's own, whose
     * objects stay owned (DirectoryFile::DetachTree). Unless Restored or
     * NoneSaved, *message tells the learner what happened and where the
     * file is.
     */
    Outcome restore(Directory &directory, QString *message) const;
    /** Saves the directory for the lab; false with *error when it could not be written. */
    bool save(const Directory &directory, QString *error) const;
    /** What save() writes for the directory. */
    QByteArray contents(const Directory &directory) const;
    /** Writes contents() made before; false with *error when it could not be written. */
    bool write(const QByteArray &contents, QString *error) const;
    /** Forgets the saved directory, so the lab's next start is seeded; true when none is left. */
    bool discard() const;

private:
    QString m_labId;
    QString m_filePath;
};

} // namespace adsconsole
