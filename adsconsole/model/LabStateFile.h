#pragma once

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

    /**
     * Puts the file's tree in place of the directory's own, whose objects
     * stay owned (DirectoryFile::DetachTree). False with *reason when the
     * file could not be opened or read: the directory then holds its own
     * tree, no tree, or part of one.
     */
    bool read(Directory &directory, QString *reason) const;
    /** Writes the directory whole into a new file that then takes the old one's name, making its folder. */
    bool write(const Directory &directory, QString *error) const;

private:
    QString m_filePath;
    QString m_labId;
};

} // namespace adsconsole
