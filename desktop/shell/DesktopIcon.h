#pragma once

#include <QWidget>

class QLabel;

namespace desktop {

/**
 * A desktop icon: a picture with a centred, word-wrapped caption under it.
 * A left click on either emits clicked(); a double click does no more than
 * its first click did.
 */
class DesktopIcon : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopIcon)
public:
    DesktopIcon(const QString &objectName, const QString &caption, const QString &picture, QWidget *parent = nullptr);

    QLabel *pictureLabel() const { return m_picture; }
    QLabel *captionLabel() const { return m_caption; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLabel *m_picture;
    QLabel *m_caption;
    bool m_pressed = false;
};

} // namespace desktop
