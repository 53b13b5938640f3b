#pragma once

#include <pugixml.hpp>

#include <QString>

namespace labnavigator {

/** A lab's mark in the lab list, derived from its notes entry. */
enum class LabMark { Unread = 1, PartlyDone = 2, Completed = 3 };

/**
 * The lab's entry under the document element; when there is none, a new
 * entry with the id and an empty note is appended as its last child.
 */
pugi::xml_node FindOrAddAnnotation(pugi::xml_document &document, const QString &labId);

/** Set when present and not the Boolean false ("false" in any case, 0, or empty). */
bool IsFlagSet(const pugi::xml_attribute &flag);

/** Unread without entry or flags, partly done with one flag, completed with both. */
LabMark MarkOf(const pugi::xml_node &annotation);

/**
 * The note: the entry's leading text. A note holding "]]>" is saved as
 * adjacent CDATA sections, which are read back as one text.
 */
QString ReadNote(const pugi::xml_node &annotation);

/** Replaces the note, keeping it the entry's first child, as CDATA. */
void WriteNote(pugi::xml_node &annotation, const QString &text);

} // namespace labnavigator
