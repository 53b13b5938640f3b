/*
 * Keeps the learner's flags and notes in one XML file, with no copy held between calls. Each
 * operation loads a fresh pugixml document. Each change edits it and saves the whole text through
 * QSaveFile, which replaces the file only on commit. load rejects a document whose top element is
 * not "root", and setFlag then finds or adds the lab's entry there. SetChecked skips the write
 * when the stored flag already matches. marks is standings with the checked marks dropped.
 */
#include "notes/NotesStore.h"

#include "catalog/IdIndex.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace labnavigator {

namespace {

struct ByteWriter final : pugi::xml_writer
{
    QByteArray bytes;
    // Collects pugixml's output in memory, so the whole text can be written and committed in one
    // step.
    void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
};

} // namespace

NotesStore::NotesStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString NotesStore::loadErrorText()
{
    return QStringLiteral("Cannot load UserData\\VantreluserNotes.xml.  Recheck Installation.");
}

bool NotesStore::load(pugi::xml_document &document, QString *error) const
{
    QFile file(m_filePath);
    bool loaded = false;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray source = file.readAll();
        // The error check after readAll catches a read failure that happens after a successful
        // open.
        loaded = file.error() == QFileDevice::NoError
            && document.load_buffer(source.constData(), size_t(source.size()))
            // New entries go under "root"; a document without it cannot keep them.
            && std::strcmp(document.document_element().name(), "root") == 0;
    }
    if (!loaded) {
        // Reset, so a caller never works on a partly parsed document.
        document.reset();
        if (error)
            *error = loadErrorText();
    }
    return loaded;
}

bool NotesStore::save(const pugi::xml_document &document, QString *error) const
{
    ByteWriter writer;
    // Saved as UTF-8 with two-space indentation.
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    QSaveFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly) && file.write(writer.bytes) == writer.bytes.size() && file.commit())
        return true;
    if (error) {
        *error = QStringLiteral("Cannot save %1: %2. Your notes and marks were not changed.")
                     .arg(QDir::toNativeSeparators(m_filePath), file.errorString());
    }
    // Discards the temporary file, leaving the old store untouched.
    file.cancelWriting();
    return false;
}

bool NotesStore::setFlag(const char *flag, const QString &labId, bool value, QString *error) const
{
    pugi::xml_document document;
    if (!load(document, error))
        return false;
    pugi::xml_node annotation = FindOrAddAnnotation(document, labId);
    pugi::xml_attribute attribute = annotation.attribute(flag);
    // An existing attribute is reused, so an entry never gets the flag twice.
    if (!attribute)
        attribute = annotation.append_attribute(flag);
    // pugixml writes a bool as "true" or "false", which IsFlagSet reads back.
    attribute.set_value(value);
    return save(document, error);
}

bool NotesStore::SetSimComplete(const QString &labId, bool value, QString *error) const
{
    return setFlag("simcomplete", labId, value, error);
}

bool NotesStore::SetSolComplete(const QString &labId, bool value, QString *error) const
{
    return setFlag("solcomplete", labId, value, error);
}

bool NotesStore::SetChecked(const QString &labId, bool value, QString *error) const
{
    pugi::xml_document document;
    if (!load(document, error))
        return false;
    // Checked again and again with the same outcome, the store is not written each time.
    const pugi::xml_node entry = IdIndex(document, "root", "annotation").find(labId);
    // Skipping needs the attribute to be present. Clearing a lab with no checked attribute still
    // writes checked="false".
    if (entry && entry.attribute(CheckedFlag) && IsFlagSet(entry.attribute(CheckedFlag)) == value)
        return true;
    return setFlag(CheckedFlag, labId, value, error);
}

std::optional<std::vector<LabMark>> NotesStore::marks(const QStringList &labIds, QString *error) const
{
    const auto found = standings(labIds, error);
    if (!found)
        return std::nullopt;
    std::vector<LabMark> result;
    result.reserve(found->size());
    for (const LabStanding &standing : *found)
        result.push_back(standing.mark);
    return result;
}

std::optional<std::vector<LabStanding>> NotesStore::standings(const QStringList &labIds, QString *error) const
{
    pugi::xml_document document;
    if (!load(document, error))
        return std::nullopt;
    // One index serves every id. An absent id gives a null entry, which counts as Unread and
    // unchecked.
    const IdIndex entries(document, "root", "annotation");
    std::vector<LabStanding> result;
    result.reserve(size_t(labIds.size()));
    // The result has one element per id, in order, with duplicate ids included.
    for (const QString &id : labIds)
        result.push_back(StandingOf(entries.find(id)));
    return result;
}

} // namespace labnavigator
