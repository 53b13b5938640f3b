#pragma once

#include <pugixml.hpp>

#include <QString>

#include <string>
#include <unordered_map>

namespace labnavigator {

/**
 * The elements of a document found by id in one pass, with the meaning of the
 * location path "//<parent>/<element>[@id="..."]": every element named
 * element whose parent is named parent, the first in document order winning.
 * Asking the path itself once per id scans the whole document each time; a
 * catalogue of thousands of labs would take seconds.
 */
class IdIndex
{
public:
    IdIndex() = default;
    /**
     * Indexes the document. With topLevelOnly only children of the document
     * element count, and only when it is named parent: the path without "//".
     */
    IdIndex(const pugi::xml_node &document, const char *parent, const char *element, bool topLevelOnly = false);

    /** The first matching element with this id, or a null node. */
    pugi::xml_node find(const QString &id) const;
    pugi::xml_node find(const std::string &id) const;

private:
    void add(const pugi::xml_node &element);

    std::unordered_map<std::string, pugi::xml_node> m_elements;
};

} // namespace labnavigator
