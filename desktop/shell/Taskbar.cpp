/*
 * Builds the bottom strip from left to right: the Start button, three inert quick-launch buttons,
 * the manager button, a stretch, and the sunken tray with the speaker and the clock. Every picture
 * is drawn at 16 by 16. The owner reaches the buttons through getters and connects them itself.
 * The clock keeps itself current with a single-shot timer that updateClock re-arms on each run.
 */
#include "shell/Taskbar.h"

#include "accessories/DesktopPictures.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace desktop {

namespace {

// Every picture of the taskbar is drawn at this size.
constexpr QSize PictureSize(16, 16);

QIcon taskbarPicture(const char *name)
{
    return QIcon(DesktopPixmap(QLatin1String(name), PictureSize));
}

// Flat until hovered, and never takes keyboard focus when clicked.
QToolButton *flatButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

struct QuickLaunch
{
    const char *objectName;
    const char *picture;
    const char *accessibleName;
};

// Pictures only; none of them does anything.
const QuickLaunch quickLaunch[] = {
    {"QuickLaunchDesktop", "show-desktop", "Show Desktop"},
    {"QuickLaunchExplorer", "internet-explorer", "Launch Internet Explorer Browser"},
    {"QuickLaunchOutlook", "outlook", "Launch Outlook Express"},
};

} // namespace

// The four members are made here in their declaration order, and the constructor body relies on
// all of them existing.
Taskbar::Taskbar(QWidget *parent)
    : QFrame(parent)
    , m_start(new QPushButton(taskbarPicture("start"), QStringLiteral("Start"), this))
    , m_vantrel(flatButton(QStringLiteral("VantrelManagerButton"), this))
    , m_clock(new QLabel(this))
    , m_clockTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Taskbar"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    // A fixed height, so the window's layout gives all the other height to the desktop area.
    setFixedHeight(30);

    m_start->setObjectName(QStringLiteral("StartButton"));
    m_start->setAccessibleName(QStringLiteral("Start"));
    m_start->setIconSize(PictureSize);
    QFont bold = m_start->font();
    bold.setBold(true);
    m_start->setFont(bold);
    // A right click then emits customContextMenuRequested, which the main window connects to the
    // Start button's menu.
    m_start->setContextMenuPolicy(Qt::CustomContextMenu);
    m_start->setFocusPolicy(Qt::NoFocus);

    auto *launch = new QToolBar(this);
    launch->setObjectName(QStringLiteral("QuickLaunch"));
    launch->setIconSize(PictureSize);
    launch->setMovable(false);
    for (const QuickLaunch &entry : quickLaunch) {
        QToolButton *button = flatButton(QString::fromLatin1(entry.objectName), launch);
        button->setIcon(taskbarPicture(entry.picture));
        button->setAccessibleName(QString::fromLatin1(entry.accessibleName));
        launch->addWidget(button);
    }

    m_vantrel->setText(QStringLiteral("Vantrel Manager >>"));
    // Screen readers read the same words that are shown.
    m_vantrel->setAccessibleName(m_vantrel->text());
    m_vantrel->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto *tray = new QFrame(this);
    tray->setObjectName(QStringLiteral("Tray"));
    tray->setFrameShape(QFrame::Panel);
    tray->setFrameShadow(QFrame::Sunken);
    QToolButton *speaker = flatButton(QStringLiteral("SpeakerButton"), tray);
    speaker->setIcon(taskbarPicture("speaker"));
    speaker->setIconSize(PictureSize);
    speaker->setAccessibleName(QStringLiteral("Volume"));
    m_clock->setObjectName(QStringLiteral("Clock"));
    auto *trayLayout = new QHBoxLayout(tray);
    trayLayout->setContentsMargins(4, 0, 6, 0);
    trayLayout->setSpacing(4);
    trayLayout->addWidget(speaker);
    trayLayout->addWidget(m_clock);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(m_start);
    layout->addWidget(launch);
    layout->addWidget(m_vantrel);
    // The tray keeps to the right edge whatever the width.
    layout->addStretch(1);
    layout->addWidget(tray);

    // Single-shot because each wake needs a different delay; updateClock starts it again every
    // time it runs.
    m_clockTimer->setSingleShot(true);
    connect(m_clockTimer, &QTimer::timeout, this, &Taskbar::updateClock);
    // Sets the first text and arms the timer.
    updateClock();
}

QString Taskbar::clockText(const QTime &time)
{
    // Uses the default locale at each call, so a locale change shows at the next update.
    return QLocale().toString(time, QLocale::ShortFormat);
}

void Taskbar::updateClock()
{
    const QTime now = QTime::currentTime();
    m_clock->setText(clockText(now));
    m_clock->setAccessibleName(m_clock->text());
    // Wake when the text next changes: the next second or the next minute, as the format shows.
    const bool showsSeconds = QLocale().timeFormat(QLocale::ShortFormat).contains(u's');
    // At 12:34:20.300 with no seconds shown, the delay is 60000 - 20300 + 20 = 39720 ms, waking at
    // 12:35:00.020. With seconds shown, it is 1000 - 300 + 5 = 705 ms, waking at 12:34:21.005. The
    // small margin lands each wake just past the boundary, so the new time is the one read.
    m_clockTimer->start(showsSeconds ? 1000 - now.msec() + 5 : 60000 - (now.second() * 1000 + now.msec()) + 20);
}

} // namespace desktop
