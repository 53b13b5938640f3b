#include "catalog/LabKind.h"

#include <cstring>

namespace labnavigator {

LabKind LabKindOf(const pugi::xml_node &resource)
{
    const char *type = resource.child("simref").attribute("type").value();
    if (std::strcmp(type, "simulation") == 0)
        return LabKind::Simulation;
    if (std::strcmp(type, "shell") == 0)
        return LabKind::Shell;
    if (std::strcmp(type, "director") == 0)
        return LabKind::Director;
    return LabKind::Other;
}

} // namespace labnavigator
