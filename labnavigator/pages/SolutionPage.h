#pragma once

#include <QString>

namespace labnavigator {

/**
 * The page that plays one movie: the solution template with the movie's file
 * name put into the player's SRC parameter, or a placeholder line when the
 * movie is not there. Movies lie in RESOURCES/SHOCKED under the program
 * folder, beside the template and the page.
 */
class SolutionPage
{
public:
    /** The template, the page and the movies' folder under appDir (a folder with a trailing separator). */
    static QString templateFile(const QString &appDir);
    static QString pageFile(const QString &appDir);
    /** The movie file a name addresses, for its existence test. */
    static QString movieFile(const QString &appDir, const QString &movie);

    /**
     * True when the name addresses a file inside the movies' folder: a
     * relative name with no ".." part and no ":" (which would make the
     * player read it as a drive or a URL scheme). Other names count as
     * missing movies, so a catalogue entry cannot make the page reach
     * outside the folder.
     */
    static bool staysInMovieFolder(const QString &movie);

    /**
     * templateText with movie (HTML-escaped, so quotes and markup cannot leave
     * the attribute) as the value of its first empty SRC parameter. A template
     * without one is returned unchanged: its player then has no movie.
     */
    static QString withMovie(const QString &templateText, const QString &movie);

    /** The page shown for a movie that is not there, naming the file looked for. */
    static QString placeholder(const QString &appDir, const QString &movie);

    /** True when the page for movie holds the player: the name stays in the movies' folder and the file is there. */
    static bool playable(const QString &appDir, const QString &movie);

    /** The page for movie: withMovie when it is playable, else the placeholder. */
    static QString pageText(const QString &templateText, const QString &appDir, const QString &movie);

    /**
     * Reads the template and replaces the page for movie atomically. False
     * with *error for the learner when the template cannot be read or the
     * page cannot be written.
     */
    static bool build(const QString &appDir, const QString &movie, QString *error);
};

} // namespace labnavigator
