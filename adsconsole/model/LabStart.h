#pragma once

#include <QString>

namespace adsconsole {

class Directory;

/**
 * A lab's prepared start: the directory the lab begins from when the
 * learner has no saved work, made by the build from the lab's setup script
 * and shipped in a folder of the program folder as "<lab id>.labstate"
 * (LearnerData::labStateFileName). The program folder is read-only, so the
 * file is only ever read here, never moved or replaced.
 */
class LabStart
{
public:
    LabStart(const QString &folder, const QString &labId);

    QString filePath() const { return m_filePath; }

    enum class Outcome {
        NoneShipped, ///< the lab has no prepared start; the directory is as it was
        Restored,    ///< the directory holds the prepared tree in place of its own
        Unreadable,  ///< the file could not be read; the directory holds its own tree, no tree, or part of one
    };
    /** Puts the prepared tree in place of the directory's own; on Unreadable, *message tells the learner. */
    Outcome restore(Directory &directory, QString *message) const;
    /** Writes the directory as the lab's prepared start; false with *error when it could not be written. */
    bool write(const Directory &directory, QString *error) const;

private:
    QString m_labId;
    QString m_filePath;
};

} // namespace adsconsole
