/*
 * Holds one note edit between LoadNote and commit. The document stays in memory, so commit saves
 * the document as it was at loading, plus the new note.
 */
#include "notes/NoteSession.h"

#include "notes/Annotation.h"

namespace labnavigator {

NoteSession::NoteSession(NotesStore store)
    : m_store(std::move(store))
{
}

bool NoteSession::LoadNote(const QString &labId, QString *error)
{
    // Cleared first, so a failed load leaves the session closed.
    m_annotation = {};
    if (!m_store.load(m_document, error))
        return false;
    m_annotation = FindOrAddAnnotation(m_document, labId);
    return true;
}

QString NoteSession::text() const
{
    return ReadNote(m_annotation);
}

bool NoteSession::commit(const QString &text, QString *error)
{
    // Without a loaded entry, commit fails without setting *error.
    if (!m_annotation)
        return false;
    WriteNote(m_annotation, text);
    if (!m_store.save(m_document, error))
        return false;
    // A failed save keeps the session open for a retry. After a successful save, a second commit
    // fails until the note is loaded again.
    m_annotation = {};
    m_document.reset();
    return true;
}

} // namespace labnavigator
