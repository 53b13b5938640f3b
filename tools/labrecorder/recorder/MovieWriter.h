#pragma once

#include "recorder/MovieFrame.h"

#include <QList>
#include <QString>

namespace labrecorder {

/**
 * Writes a movie in the format of docs/movies.md: the pictures as PNG files
 * in the folder "<name>.frames" (a picture equal to the one before it is
 * kept once), a demonstration manifest "<name>.vmovie" and a guided
 * simulation "<name>-guided.vmovie" over the same pictures.
 */
class MovieWriter
{
public:
    MovieWriter(QString folder, QString name);

    QString demonstrationFile() const;
    QString guidedFile() const;

    /** Replaces the movie's files; false with *error when one cannot be written. */
    bool write(const QString &title, const QList<MovieFrame> &frames, QString *error) const;

private:
    QString m_folder;
    QString m_name;
};

} // namespace labrecorder
