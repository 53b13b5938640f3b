#pragma once

#include "catalog/TTopic.h"

#include <QString>

#include <memory>
#include <vector>

namespace labnavigator {

/** A course, shown to the learner as a subject; owns its topics, in catalogue order. */
struct TCourse
{
    QString Title;
    /** Kept from the catalogue; shown nowhere. */
    QString Information;
    std::vector<std::unique_ptr<TTopic>> Topics;
    bool Enabled = true;
};

/** A catalogue's courses, in catalogue order. */
using CourseList = std::vector<std::unique_ptr<TCourse>>;

} // namespace labnavigator
