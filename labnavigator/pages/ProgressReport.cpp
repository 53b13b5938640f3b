/*
 * Builds the progress report page. reportText walks the courses, topics and labs into nested HTML
 * lists and looks each lab up in the notes by id. insertReport puts that list into the template.
 * build reads the template, then loads the notes, then writes the filled page with a base pointing
 * at the template's folder. A template that cannot be read is reported without the notes being
 * loaded.
 */
#include "pages/ProgressReport.h"

#include "pages/GeneratedPage.h"
#include "catalog/IdIndex.h"
#include "notes/Annotation.h"
#include "notes/NotesStore.h"

#include <QFileInfo>

namespace labnavigator {

namespace {

// These image names are relative, so they resolve against the base that build adds, which is the
// template's folder.
const QString Read = QStringLiteral("<img src=\"read.bmp\">");
const QString NotRead = QStringLiteral("<img src=\"notread.bmp\">");

} // namespace

QString ProgressReport::reportText(const CourseList &courses, const pugi::xml_node &notes)
{
    // The report finds entries by "root/annotation[@id=...]": only under the document element.
    const IdIndex entries(notes, "root", "annotation", true);

    QString r = QStringLiteral("<ul>");
    for (const auto &course : courses) {
        r += QStringLiteral("<li><b><font size=\"3\" color=\"#000080\" face=\"Arial\">") + course->Title.toHtmlEscaped()
            + QStringLiteral("<br></font></b><ul>");
        for (const auto &topic : course->Topics) {
            r += QStringLiteral("<li><b><font size=\"2\" face=\"Arial\">") + topic->Title.toHtmlEscaped() + QStringLiteral("</font></b><ul>");
            for (const auto &lab : topic->Labs) {
                // Every shipped lab has a titled resource; without one the id at least names the line.
                const bool titled = lab->Resource && lab->Resource->Title;
                const QString title = (titled ? *lab->Resource->Title : lab->Id).toHtmlEscaped();
                r += QStringLiteral("<li>");
                const pugi::xml_node entry = entries.find(lab->Id);
                if (!entry) {
                    // A lab with no notes entry shows both pictures as not read.
                    r += NotRead + NotRead + QStringLiteral("<font color=\"#FF0000\"></font> ");
                } else {
                    // The first picture follows simcomplete and the second follows solcomplete.
                    r += IsFlagSet(entry.attribute("simcomplete")) ? Read : NotRead;
                    r += IsFlagSet(entry.attribute("solcomplete")) ? Read : NotRead;
                }
                r += QStringLiteral("<font face=\"Arial\" size=\"1\">") + title + QStringLiteral("</font>");
                // The "Checked" mark follows the title only where it was earned: other lines read as before.
                if (entry && IsFlagSet(entry.attribute(CheckedFlag)))
                    r += QStringLiteral(" <font face=\"Arial\" size=\"1\" color=\"#1F4FBF\"><b>Checked</b></font>");
                r += QStringLiteral("</li>");
            }
            r += QStringLiteral("</ul></li>");
        }
        r += QStringLiteral("</ul></li><br><br>");
    }
    r += QStringLiteral("</ul>");
    return QStringLiteral("<br>") + r;
}

QString ProgressReport::insertReport(const QString &page, const QString &report)
{
    const qsizetype marker = page.indexOf(QStringLiteral("<progress>"));
    QString result = page;
    // For example, with "<progress>" at index 40 the report goes in at 40 and the marker stays
    // after it. A page without the marker gets the report at position 0.
    return result.insert(marker < 0 ? 0 : marker, report);
}

bool ProgressReport::build(const ProgressReportFiles &files, const CourseList &courses, QString *error)
{
    QString page;
    if (!GeneratedPage::readTemplate(files.templateFile, &page, error))
        return false;

    pugi::xml_document notes;
    if (!NotesStore(files.notesFile).load(notes, error))
        return false;

    // The base is the template's folder, not the report's, so read.bmp, notread.bmp and the
    // template's other relative links are found beside the template.
    const QString templateFolder = QFileInfo(files.templateFile).absolutePath();
    return GeneratedPage::write(files.reportFile, GeneratedPage::withBase(insertReport(page, reportText(courses, notes)), templateFolder), error);
}

} // namespace labnavigator
