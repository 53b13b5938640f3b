#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace desktop {

/**
 * The strip along the desktop's bottom edge: the Start button, the quick
 * launch buttons, "Vantrel Manager >>", and at the right edge the tray with
 * the speaker and the clock.
 */
class Taskbar : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Taskbar)
public:
    explicit Taskbar(QWidget *parent = nullptr);

    QPushButton *startButton() const { return m_start; }
    QToolButton *vantrelButton() const { return m_vantrel; }
    QLabel *clock() const { return m_clock; }

    /** The clock's text for a time: the locale's short time format. */
    static QString clockText(const QTime &time);

private:
    void updateClock();

    QPushButton *m_start;
    QToolButton *m_vantrel;
    QLabel *m_clock;
    QTimer *m_clockTimer;
};

} // namespace desktop
