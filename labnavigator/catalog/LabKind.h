#pragma once

#include <pugixml.hpp>

namespace labnavigator {

/** How a lab's practice part runs (simref type); Other for any unknown text. */
enum class LabKind { Simulation, Shell, Director, Other };

/** The kind named by the resource's simref type, compared exactly. */
LabKind LabKindOf(const pugi::xml_node &resource);

} // namespace labnavigator
