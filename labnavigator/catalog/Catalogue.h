#pragma once

#include "catalog/IdIndex.h"
#include "catalog/TCourse.h"

#include <pugixml.hpp>

#include <QString>

#include <memory>
#include <vector>

namespace labnavigator {

/**
 * The parsed catalogue: the course tree as records, each lab with the record
 * of its resource, read once as the catalogue loads; the document kept for
 * the start-up pages and resource look-ups by lab id, and the index that
 * answers them.
 */
class Catalogue
{
public:
    Catalogue() = default;
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    /**
     * Loads and reads the catalogue file. On failure returns false, leaves no
     * courses, and errorText() holds the text to show the learner.
     */
    bool LoadLabs(const QString &filePath);
    QString errorText() const { return m_errorText; }

    const CourseList &Courses() const { return m_courses; }
    const pugi::xml_document &document() const { return m_document; }

    /** The lab's resource, first in document order; a null node when there is none. */
    pugi::xml_node FindLabResource(const QString &labId) const { return m_resources.find(labId); }

private:
    bool readCourses();
    /** Every resource's goals are of kinds this program knows. */
    bool checkGoals();

    pugi::xml_document m_document;
    IdIndex m_resources;
    CourseList m_courses;
    QString m_errorText;
};

/** The index of a catalogue's resources: "//resources/resource[@id=...]". */
IdIndex IndexResources(const pugi::xml_node &document);

/** appDir followed by the resource's href, unchanged. */
QString ExercisePage(const QString &appDir, const QString &href);
QString ExercisePage(const QString &appDir, const pugi::xml_node &resource);

/** The challenge page: the href's folder + "goals\G" + its file name, "\"-separated, under appDir. */
QString GoalsPage(const QString &appDir, const QString &href);
QString GoalsPage(const QString &appDir, const pugi::xml_node &resource);

/**
 * The setup script the lab begins from, as its resource's "startstate" names
 * it ("labsteps/start/threesites.steps", relative to the course's source
 * folder); empty when the lab begins from the directory as installed. The
 * build prepares the start from it; the navigator passes it by.
 */
QString StartStateScript(const pugi::xml_node &resource);

/** text with every "%APPDIR%", in any case, replaced by appDir. */
QString ReplaceAppDir(QString text, const QString &appDir);

} // namespace labnavigator
