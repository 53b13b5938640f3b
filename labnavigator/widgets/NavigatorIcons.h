#pragma once

#include "notes/Annotation.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace labnavigator {

/**
 * The navigator's pictures: those of the subject tree and the lab list, by
 * their index in the window's picture lists, and the others by name. A
 * lab-list node shows its state mark and its kind icon side by side, as one
 * picture.
 */
class NavigatorIcons
{
public:
    /** Subject tree: 0 collapsed subject, 1 expanded subject, 2 topic. */
    static QIcon subjectTreeIcon(int index);
    /**
     * Lab list: the state mark (1..3) beside the kind icon (0, 4 or 6), the
     * kind icon with a badge when the lab's work was checked and found right.
     */
    static QIcon labIcon(int kindIndex, LabMark mark, bool checked = false);
    static QSize labIconSize();
    static QPixmap logo();
    /**
     * The picture of that name (a file of labnavigator/pictures without its
     * ending) drawn size across on screen, sharp at the screen's pixel ratio.
     */
    static QPixmap picture(const QString &name, QSize size);
};

} // namespace labnavigator
