#pragma once

#include <pugixml.hpp>

#include <QString>

namespace labnavigator {

/** A lab's mark in the lab list, derived from its notes entry. */
enum class LabMark { Unread = 1, PartlyDone = 2, Completed = 3 };

/**
 * The attribute of a lab's entry set when the learner's last check of their
 * work passed every goal: a mark of its own beside the lab's mark. A reader
 * that knows only the entry's own attributes passes it by.
 */
inline constexpr char CheckedFlag[] = "checked";

/** A lab's mark and whether its work was last checked and found right. */
struct LabStanding
{
    LabMark mark = LabMark::Unread;
    bool checked = false;
    bool operator==(const LabStanding &) const = default;
};

/**
 * The lab's entry under the document element; when there is none, a new
 * entry with the id and an empty note is appended as its last child.
 */
pugi::xml_node FindOrAddAnnotation(pugi::xml_document &document, const QString &labId);

/** Set when present and not the Boolean false ("false" in any case, 0, or empty). */
bool IsFlagSet(const pugi::xml_attribute &flag);

/** Unread without entry or flags, partly done with one flag, completed with both. */
LabMark MarkOf(const pugi::xml_node &annotation);

/** The entry's mark and its "Checked" mark; an absent entry is unread and unchecked. */
LabStanding StandingOf(const pugi::xml_node &annotation);

/**
 * The note: the entry's leading text. A note holding "]]>" is saved as
 * adjacent CDATA sections, which are read back as one text.
 */
QString ReadNote(const pugi::xml_node &annotation);

/** Replaces the note, keeping it the entry's first child, as CDATA. */
void WriteNote(pugi::xml_node &annotation, const QString &text);

} // namespace labnavigator
