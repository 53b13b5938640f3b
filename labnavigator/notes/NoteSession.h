#pragma once

#include "notes/NotesStore.h"

#include <pugixml.hpp>

#include <QString>

namespace labnavigator {

/**
 * One edit of a lab's note: the notes document as loaded when the edit
 * began, with the lab's entry (new ones exist only here until committed).
 */
class NoteSession
{
public:
    explicit NoteSession(NotesStore store);

    /** Loads the store and finds or adds the lab's entry; false (and *error) when the store cannot be loaded. */
    bool LoadNote(const QString &labId, QString *error);
    /** The note as loaded. */
    QString text() const;
    /** Writes text as the note and saves the kept document; the session is released after a successful save. */
    bool commit(const QString &text, QString *error);
    bool isOpen() const { return bool(m_annotation); }

private:
    NotesStore m_store;
    pugi::xml_document m_document;
    pugi::xml_node m_annotation;
};

} // namespace labnavigator
