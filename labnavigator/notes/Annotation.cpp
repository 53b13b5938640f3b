/*
 * Reads and writes one lab's entry in the notes document. An entry is an annotation element with
 * an id, flag attributes, and leading text nodes that hold the note. FindOrAddAnnotation gives the
 * entry that the store and the note session edit. IsFlagSet reads a flag, and MarkOf and
 * StandingOf turn flags into the list mark.
 */
#include "notes/Annotation.h"

#include "catalog/IdIndex.h"

namespace labnavigator {

namespace {

bool IsNoteText(const pugi::xml_node &node)
{
    // Both kinds of text node count, so a plain-text note reads like a CDATA one.
    return node.type() == pugi::node_cdata || node.type() == pugi::node_pcdata;
}

} // namespace

pugi::xml_node FindOrAddAnnotation(pugi::xml_document &document, const QString &labId)
{
    // The entry is found by the same path the store uses everywhere: "//root/annotation[@id=...]".
    const pugi::xml_node found = IdIndex(document, "root", "annotation").find(labId);
    if (found)
        return found;
    pugi::xml_node annotation = document.document_element().append_child("annotation");
    annotation.append_attribute("id").set_value(labId.toStdString().c_str());
    // The empty CDATA child is the new entry's note, so ReadNote gives an empty string.
    annotation.append_child(pugi::node_cdata);
    return annotation;
}

bool IsFlagSet(const pugi::xml_attribute &flag)
{
    if (!flag)
        return false;
    // For example, " FALSE " and "0.0" are not set, while "no" is set because it is neither
    // "false" nor a number.
    const QString text = QString::fromUtf8(flag.value()).trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return !(isNumber && number == 0.0);
}

LabMark MarkOf(const pugi::xml_node &annotation)
{
    if (!annotation)
        return LabMark::Unread;
    // For example, simcomplete="true" with solcomplete="0" counts 1 and gives PartlyDone.
    const int set = int(IsFlagSet(annotation.attribute("simcomplete"))) + int(IsFlagSet(annotation.attribute("solcomplete")));
    return set == 2 ? LabMark::Completed : set == 1 ? LabMark::PartlyDone : LabMark::Unread;
}

LabStanding StandingOf(const pugi::xml_node &annotation)
{
    return {MarkOf(annotation), annotation && IsFlagSet(annotation.attribute(CheckedFlag))};
}

QString ReadNote(const pugi::xml_node &annotation)
{
    QByteArray text;
    // Reading stops at the first child that is not text, so text after an element is not part of
    // the note.
    for (pugi::xml_node node = annotation.first_child(); node && IsNoteText(node); node = node.next_sibling())
        text += node.value();
    return QString::fromUtf8(text);
}

void WriteNote(pugi::xml_node &annotation, const QString &text)
{
    // Only the leading text nodes are removed; any element children stay after the new note.
    while (annotation.first_child() && IsNoteText(annotation.first_child()))
        annotation.remove_child(annotation.first_child());
    pugi::xml_node note = annotation.first_child() ? annotation.insert_child_before(pugi::node_cdata, annotation.first_child())
                                                   : annotation.append_child(pugi::node_cdata);
    // The writer splits a "]]>" in the text across two sections, so any text survives.
    note.set_value(text.toStdString().c_str());
}

} // namespace labnavigator
