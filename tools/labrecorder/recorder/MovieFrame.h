#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace labrecorder {

/** One frame of a movie: the screen before an act, and the act the pointer then does there. */
struct MovieFrame
{
    QImage picture;
    QString caption;
    /** Where the pointer goes, in the picture's coordinates; none for a frame without pointer. */
    std::optional<QPoint> pointer;
    bool click = false;
    /** Keys typed once the pointer is there. */
    QString keys;
    int durationMs = 0;
};

} // namespace labrecorder
