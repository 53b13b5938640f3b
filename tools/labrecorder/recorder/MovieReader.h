#pragma once

#include "recorder/MovieFrame.h"

#include <QList>
#include <QString>

#include <optional>

namespace labrecorder {

/**
 * Reads a movie of the format in docs/movies.md to its end, as its player
 * plays it: the manifest and every frame's picture, decoded. A movie that
 * stops short (a cut manifest, a missing or cut picture, a picture of
 * another size than the movie's) is not playable and gives its reason.
 */
class MovieReader
{
public:
    /** The movie's mode: "demonstration" or "guided". */
    struct Movie
    {
        QString title;
        QString mode;
        QList<MovieFrame> frames;
    };

    static std::optional<Movie> read(const QString &manifestFile, QString *error);
};

} // namespace labrecorder
