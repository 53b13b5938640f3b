#pragma once

#include <pugixml.hpp>

#include <QString>

#include <optional>

namespace labnavigator {

/** Text of the first child element named name (empty when there is none), as a QString. */
QString ChildText(const pugi::xml_node &parent, const char *name);

/** The attribute's value as a QString (empty when the attribute is missing). */
QString AttributeText(const pugi::xml_node &element, const char *name);

/** The catalogue's Boolean rule (below); nothing when the attribute is missing or holds other text. */
std::optional<bool> BooleanValue(const pugi::xml_attribute &attribute);

/**
 * The catalogue's Boolean rule: "true"/"false" in any case, or a number, 0
 * meaning false. A missing attribute or other text leaves defaultValue.
 */
bool ReadBoolean(const pugi::xml_attribute &attribute, bool defaultValue = true);

} // namespace labnavigator
