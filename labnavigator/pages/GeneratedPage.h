#pragma once

#include <QByteArray>
#include <QString>

namespace labnavigator {

/**
 * A page made from a template that ships in the program folder: the template
 * is read as lines ended by CR LF, filled, and the page written into the
 * learner's folder with a base address back to the template's folder, so that
 * its relative links keep working.
 */
class GeneratedPage
{
public:
    /** The template's lines, each ended by CR LF. */
    static QString templateText(const QByteArray &templateFile);

    /** Reads a template file into *text; false with *error for the learner when it cannot be read. */
    static bool readTemplate(const QString &templateFile, QString *text, QString *error);

    /**
     * text with a base element naming folder (an absolute path) put at the
     * start of its head, or of the text when it has no head, so that relative
     * links resolve there.
     */
    static QString withBase(const QString &text, const QString &folder);

    /**
     * Replaces pageFile with text atomically: a failed write leaves the old
     * page whole. False with *error for the learner when it cannot be written.
     */
    static bool write(const QString &pageFile, const QString &text, QString *error);
};

} // namespace labnavigator
