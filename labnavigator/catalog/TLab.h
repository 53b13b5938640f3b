#pragma once

#include "catalog/LabResource.h"

#include <QString>

#include <optional>

namespace labnavigator {

/** One lab of a topic, known by its id, with the record of its resource. */
struct TLab
{
    QString Id;
    /** The resource's title; empty when it has none. */
    QString Title;
    bool Enabled = true;
    /** Read from the first resource with the lab's id; nothing when there is none, and the lab then has nothing to show or run. */
    std::optional<LabResource> Resource;
};

} // namespace labnavigator
