#pragma once

#include "catalog/TCourse.h"

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

namespace labnavigator {

/** The files a progress report is made from and written to, all absolute. */
struct ProgressReportFiles
{
    QString templateFile;
    QString notesFile;
    QString reportFile;
};

/**
 * The progress report page: every subject, topic and lab of the catalogue
 * (enabled or not), each lab with a picture for its practice part and one for
 * its demonstration. Titles are escaped as HTML, so a title holding markup
 * characters shows as written and cannot change the page.
 */
class ProgressReport
{
public:
    /** The report list R, "<br><ul>...</ul>", from the catalogue's courses and the notes document. */
    static QString reportText(const CourseList &courses, const pugi::xml_node &notes);

    /** report inserted in front of the first "<progress>" of page, or at its start without one. */
    static QString insertReport(const QString &page, const QString &report);

    /**
     * Builds the page from the courses and the files and replaces the report
     * file atomically. False, with *error for the learner, when the notes
     * cannot be loaded, the template cannot be read or the report cannot be
     * written.
     */
    static bool build(const ProgressReportFiles &files, const CourseList &courses, QString *error);
};

} // namespace labnavigator
