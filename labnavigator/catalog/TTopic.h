#pragma once

#include "catalog/TLab.h"

#include <QString>

#include <memory>
#include <vector>

namespace labnavigator {

/** A topic of a course; owns its labs, in catalogue order. */
struct TTopic
{
    QString Title;
    /** Held by pointer so that list and tree nodes can refer to a lab for the window's life. */
    std::vector<std::unique_ptr<TLab>> Labs;
    bool Enabled = true;
};

} // namespace labnavigator
