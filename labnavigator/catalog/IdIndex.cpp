#include "catalog/IdIndex.h"

#include <cstring>

namespace labnavigator {

IdIndex::IdIndex(const pugi::xml_node &document, const char *parent, const char *element, bool topLevelOnly)
{
    if (topLevelOnly) {
        pugi::xml_node top = document.root().first_child();
        while (top && top.type() != pugi::node_element)
            top = top.next_sibling();
        if (std::strcmp(top.name(), parent) == 0) {
            for (pugi::xml_node child = top.child(element); child; child = child.next_sibling(element))
                add(child);
        }
        return;
    }
    // Pre-order walk without recursion: document order, and no stack depth limit on deep files.
    pugi::xml_node node = document.first_child();
    while (node) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), element) == 0
            && std::strcmp(node.parent().name(), parent) == 0)
            add(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling() && node != document)
            node = node.parent();
        if (!node || node == document)
            break;
        node = node.next_sibling();
    }
}

void IdIndex::add(const pugi::xml_node &element)
{
    const pugi::xml_attribute id = element.attribute("id");
    if (id)
        m_elements.try_emplace(id.value(), element); // an earlier element with this id keeps its place
}

pugi::xml_node IdIndex::find(const QString &id) const
{
    return find(id.toStdString());
}

pugi::xml_node IdIndex::find(const std::string &id) const
{
    const auto it = m_elements.find(id);
    return it == m_elements.end() ? pugi::xml_node() : it->second;
}

} // namespace labnavigator
