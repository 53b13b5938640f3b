#include "pages/ProgressReport.h"

#include "pages/GeneratedPage.h"
#include "catalog/Catalogue.h"
#include "catalog/IdIndex.h"
#include "notes/Annotation.h"
#include "notes/NotesStore.h"

#include <QFile>
#include <QFileInfo>

namespace labnavigator {

namespace {

const QString Read = QStringLiteral("<img src=\"read.bmp\">");
const QString NotRead = QStringLiteral("<img src=\"notread.bmp\">");

QString TitleOf(const pugi::xml_node &element)
{
    return QString::fromUtf8(element.child("title").child_value()).toHtmlEscaped();
}

} // namespace

QString ProgressReport::reportText(const pugi::xml_node &catalogue, const pugi::xml_node &notes)
{
    const IdIndex resources = IndexResources(catalogue);
    // The report finds entries by "root/annotation[@id=...]": only under the document element.
    const IdIndex entries(notes, "root", "annotation", true);

    QString r = QStringLiteral("<ul>");
    for (const pugi::xpath_node &found : catalogue.select_nodes("//courses/course")) {
        const pugi::xml_node course = found.node();
        r += QStringLiteral("<li><b><font size=\"3\" color=\"#000080\" face=\"Arial\">") + TitleOf(course)
            + QStringLiteral("<br></font></b><ul>");
        for (const pugi::xml_node topic : course.children("topic")) {
            r += QStringLiteral("<li><b><font size=\"2\" face=\"Arial\">") + TitleOf(topic) + QStringLiteral("</font></b><ul>");
            for (const pugi::xml_node lab : topic.children("lab")) {
                const std::string id = lab.attribute("id").value();
                const pugi::xml_node resource = resources.find(id);
                // Every shipped lab has a titled resource; without one the id at least names the line.
                const QString title = resource.child("title") ? TitleOf(resource) : QString::fromStdString(id).toHtmlEscaped();
                r += QStringLiteral("<li>");
                const pugi::xml_node entry = entries.find(id);
                if (!entry) {
                    r += NotRead + NotRead + QStringLiteral("<font color=\"#FF0000\"></font> ");
                } else {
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
    return result.insert(marker < 0 ? 0 : marker, report);
}

bool ProgressReport::build(const ProgressReportFiles &files, QString *error)
{
    QString page;
    if (!GeneratedPage::readTemplate(files.templateFile, &page, error))
        return false;

    // The catalogue loaded at start; an unreadable one simply gives an empty report.
    pugi::xml_document catalogue;
    catalogue.load_file(QFile::encodeName(files.catalogueFile).constData());
    pugi::xml_document notes;
    if (!NotesStore(files.notesFile).load(notes, error))
        return false;

    const QString templateFolder = QFileInfo(files.templateFile).absolutePath();
    return GeneratedPage::write(files.reportFile, GeneratedPage::withBase(insertReport(page, reportText(catalogue, notes)), templateFolder), error);
}

} // namespace labnavigator
