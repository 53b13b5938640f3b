/*
 * Draws a desktop icon as a fixed-width column of a picture above a white caption. A left press
 * followed by a left release inside the icon becomes clicked(). The press flag links
 * mousePressEvent to mouseReleaseEvent, and double clicks are swallowed so they add nothing.
 */
#include "shell/DesktopIcon.h"

#include "accessories/DesktopPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace desktop {

DesktopIcon::DesktopIcon(const QString &objectName, const QString &caption, const QString &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(new QLabel(this))
    , m_caption(new QLabel(caption, this))
{
    setObjectName(objectName);
    setAccessibleName(caption);
    // Child names derive from the icon's: "MyComputer" gives "MyComputerImage" and
    // "MyComputerLabel".
    m_picture->setObjectName(objectName + QStringLiteral("Image"));
    m_picture->setPixmap(DesktopPixmap(picture, QSize(32, 32)));
    m_picture->setAlignment(Qt::AlignHCenter);
    m_caption->setObjectName(objectName + QStringLiteral("Label"));
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->setWordWrap(true);
    QPalette white = m_caption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_picture);
    layout->addWidget(m_caption);
    // The caption wraps within the icon's width and shows every line it needs.
    constexpr int width = 76;
    // The caption's width is the icon's 76 less the 2 pixel margin on each side, so 72. Its height
    // is whatever wrapping the caption at 72 pixels needs.
    m_caption->setFixedSize(width - 4, m_caption->heightForWidth(width - 4));
    setFixedWidth(width);
}

void DesktopIcon::mousePressEvent(QMouseEvent *event)
{
    // A press with any other button clears the flag, so a right press followed by a left release
    // is no click.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void DesktopIcon::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the icon cancels the click, as it does on a push button.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void DesktopIcon::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first click of the pair has done all there is to do.
    event->accept();
}

} // namespace desktop
