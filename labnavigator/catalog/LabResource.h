#pragma once

#include "catalog/LabKind.h"
#include "platform/LabGoal.h"

#include <pugixml.hpp>

#include <QString>

#include <optional>

namespace labnavigator {

/**
 * What the catalogue says of one lab, read from its resource once, as the
 * catalogue loads: the windows that show or run the lab take it from here.
 */
struct LabResource
{
    /** The title element's text; nothing when the resource has none (the report then names the lab by its id). */
    std::optional<QString> Title;
    /** The exercise page as the catalogue writes it, relative to the program folder. */
    QString Href;
    LabKind Kind = LabKind::Other;
    /** The simref's start text (the desktop, a guided lab's movie); nothing when the simref has no start element. */
    std::optional<QString> Start;
    /** A "shell" lab's program or document, its parameters and its folder as written ("%APPDIR%" kept). */
    QString ShellFile;
    QString ShellParams;
    QString ShellDirectory;
    /** The demonstration's movie (the solref's resource); empty without one. */
    QString DemoMovie;
    vantrel::LabGoals Goals;
    /** The setup script the lab begins from (StartStateScript); empty when it begins from the directory as installed. */
    QString StartState;
};

/**
 * The record of a resource element. Goals of a kind this program does not
 * know are left out: the catalogue refuses a file holding one as it loads.
 */
LabResource ReadLabResource(const pugi::xml_node &resource);

} // namespace labnavigator
