#pragma once

#include <QString>

namespace labnavigator {

/** One lab of a topic, known by its id; its resource gives everything else. */
struct TLab
{
    QString Id;
    /** Empty after loading; set from the resource's title when its topic's lab list is built. */
    QString Title;
    bool Enabled = true;
};

} // namespace labnavigator
