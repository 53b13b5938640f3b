#pragma once

#include <QByteArray>
#include <QString>

namespace labnavigator {

/**
 * A page made from a template that ships beside it: the template is read as
 * lines ended by CR LF, filled, and the page written beside it so that its
 * relative links keep working.
 */
class GeneratedPage
{
public:
    /** The template's lines, each ended by CR LF. */
    static QString templateText(const QByteArray &templateFile);

    /** Reads a template file into *text; false with *error for the learner when it cannot be read. */
    static bool readTemplate(const QString &templateFile, QString *text, QString *error);

    /**
     * Replaces pageFile with text atomically: a failed write leaves the old
     * page whole. False with *error for the learner when it cannot be written.
     */
    static bool write(const QString &pageFile, const QString &text, QString *error);
};

} // namespace labnavigator
