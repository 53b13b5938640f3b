#include "catalog/Catalogue.h"

#include "catalog/LabGoalsReader.h"
#include "catalog/LabResource.h"
#include "catalog/XmlParseError.h"
#include "catalog/XmlText.h"

#include <QFile>

namespace labnavigator {

namespace {
const QString LoadContext = QStringLiteral("Vantrel : LoadLabs()");
}

bool Catalogue::LoadLabs(const QString &filePath)
{
    m_courses.clear();
    m_resources = {};
    m_document.reset();
    m_errorText.clear();

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = ReportXmlParseError(LoadContext);
        return false;
    }
    const QByteArray source = file.readAll();
    const pugi::xml_parse_result result = m_document.load_buffer(source.constData(), size_t(source.size()));
    if (!result) {
        m_errorText = ReportXmlParseError(result, source, LoadContext);
        m_document.reset();
        return false;
    }
    m_resources = IndexResources(m_document);
    if (!readCourses() || !checkGoals()) {
        m_courses.clear();
        return false;
    }
    return true;
}

bool Catalogue::readCourses()
{
    const auto missing = [this](const QString &what) {
        m_errorText = LoadContext + QStringLiteral(" : ") + what;
        return false;
    };
    for (const pugi::xpath_node &found : m_document.select_nodes("//courses/course")) {
        const pugi::xml_node courseElement = found.node();
        auto course = std::make_unique<TCourse>();
        course->Enabled = ReadBoolean(courseElement.attribute("enabled"));
        if (!courseElement.child("title") || !courseElement.child("information"))
            return missing(QStringLiteral("A course has no title or information."));
        course->Title = ChildText(courseElement, "title");
        course->Information = ChildText(courseElement, "information");
        for (pugi::xml_node topicElement : courseElement.children("topic")) {
            auto topic = std::make_unique<TTopic>();
            topic->Enabled = ReadBoolean(topicElement.attribute("enabled"));
            if (!topicElement.child("title"))
                return missing(QStringLiteral("A topic of \"%1\" has no title.").arg(course->Title));
            topic->Title = ChildText(topicElement, "title");
            for (pugi::xml_node labElement : topicElement.children("lab")) {
                if (!labElement.attribute("id"))
                    return missing(QStringLiteral("A lab of \"%1\" has no id.").arg(topic->Title));
                auto lab = std::make_unique<TLab>();
                lab->Id = AttributeText(labElement, "id");
                lab->Enabled = ReadBoolean(labElement.attribute("enabled"));
                if (const pugi::xml_node resource = m_resources.find(lab->Id)) {
                    lab->Resource = ReadLabResource(resource);
                    lab->Title = lab->Resource->Title.value_or(QString());
                }
                topic->Labs.push_back(std::move(lab));
            }
            course->Topics.push_back(std::move(topic));
        }
        m_courses.push_back(std::move(course));
    }
    return true;
}

bool Catalogue::checkGoals()
{
    // A goal this program cannot judge would make a lab look done or not done wrongly: it is reported now.
    for (const pugi::xpath_node &found : m_document.select_nodes("//resources/resource")) {
        QString problem;
        if (!LabGoalsReader::read(found.node(), &problem)) {
            m_errorText = LoadContext + QStringLiteral(" : ") + problem;
            return false;
        }
    }
    return true;
}

IdIndex IndexResources(const pugi::xml_node &document)
{
    return IdIndex(document, "resources", "resource");
}

QString ExercisePage(const QString &appDir, const QString &href)
{
    return appDir + href;
}

QString ExercisePage(const QString &appDir, const pugi::xml_node &resource)
{
    return ExercisePage(appDir, ChildText(resource, "href"));
}

QString GoalsPage(const QString &appDir, const QString &href)
{
    QString path = href;
    path.replace(u'/', u'\\');
    const QString full = appDir + path;
    const qsizetype lastSeparator = std::max(full.lastIndexOf(u'\\'), full.lastIndexOf(u'/'));
    const QString folder = full.left(lastSeparator + 1);
    const QString fileName = full.mid(lastSeparator + 1);
    return folder + QStringLiteral("goals\\G") + fileName;
}

QString GoalsPage(const QString &appDir, const pugi::xml_node &resource)
{
    return GoalsPage(appDir, ChildText(resource, "href"));
}

QString StartStateScript(const pugi::xml_node &resource)
{
    return ChildText(resource, "startstate");
}

QString ReplaceAppDir(QString text, const QString &appDir)
{
    return text.replace(QStringLiteral("%APPDIR%"), appDir, Qt::CaseInsensitive);
}

} // namespace labnavigator
