#pragma once

#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

namespace labrecorder {

/**
 * A picture of the whole screen as a learner would see it: the desktop
 * colour, and every visible window of the program at its place with a
 * title bar, the window on top drawn last and as the active one, and over
 * them the menus popped up. The
 * windows themselves are drawn by their own painting, so the picture always
 * shows them as the programs draw them now.
 */
class ScreenComposer
{
public:
    /** area: the part of the screen filmed, in global coordinates. */
    explicit ScreenComposer(QRect area);

    QRect area() const { return m_area; }
    QImage compose() const;

    /** The height of the title bar drawn above a window. */
    static constexpr int TitleHeight = 18;
    static constexpr int Border = 3;

private:
    void drawWindow(QPainter &painter, QWidget *window, bool active) const;

    QRect m_area;
};

} // namespace labrecorder
