#pragma once

#include <QByteArray>
#include <QString>

namespace adsconsole {

class Directory;

/**
 * One file in the lab state format (DirectoryFile) for one lab: a
 * learner's saved lab, or a lab's prepared start in the program folder.
 */
class LabStateFile
{
public:
    LabStateFile(const QString &filePath, const QString &labId);

    QString filePath() const { return m_filePath; }

    enum class Read {
        Done,      ///< the directory holds the file's tree in place of its own
        NotOpened, ///< the file could not be opened (perhaps only for a moment); the directory is as it was
        Newer,     ///< a newer version of the program wrote it; the directory holds no tree
        Damaged,   ///< not a lab state of this lab, or damaged; the directory holds no tree, or part of one
    };
    /**
     * Puts the file's tree in place of the directory's own, whose objects
     * stay owned (DirectoryFile::DetachTree); *reason says why it did not.
     */
    Read read(Directory &directory, QString *reason) const;
    /** Writes a directory's contents (DirectoryFile::write) whole into a new file that then takes the old one's name, making its folder. */
    bool write(const QByteArray &contents, QString *error) const;

private:
    QString m_filePath;
    QString m_labId;
};

} // namespace adsconsole
