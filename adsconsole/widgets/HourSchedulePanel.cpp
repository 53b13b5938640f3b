/*
 * Builds the panel around an HourGrid in one grid layout: the corner button top-left, a row of
 * hour buttons above the grid, a column of day buttons to its left, and the grid below-right. Each
 * button's click is forwarded to the grid's selectAll, selectHour or selectDay. The layout's top
 * margin leaves a band of RulerHeight pixels that paintEvent fills with ticks and hour labels,
 * placed from the grid's x position and cell width. The tab order is set explicitly to run from
 * the corner through the hours and days to the grid.
 */
#include "widgets/HourSchedulePanel.h"

#include "widgets/HourGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace adsconsole {

namespace {

/** Room above the hour buttons for the hour labels and their ticks. */
constexpr int RulerHeight = 20;
constexpr int TickLength = 4;
// The hour buttons and the corner button share this height, so the top row stays one even strip.
constexpr int HourButtonHeight = 12;

// autoDefault is off so that, in a dialog, focusing one of these buttons does not make it the
// default and Enter still reaches the dialog's own default button.
QPushButton *flatButton(const QString &caption, const QString &accessibleName, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

} // namespace

HourSchedulePanel::HourSchedulePanel(QWidget *parent)
    : QWidget(parent)
    , m_grid(new HourGrid(this))
    , m_corner(flatButton({}, QStringLiteral("All"), this))
{
    m_grid->setObjectName(QStringLiteral("HourGrid"));
    m_grid->setAccessibleName(QStringLiteral("Hours of the week"));
    m_corner->setObjectName(QStringLiteral("btnAll"));
    connect(m_corner, &QPushButton::clicked, m_grid, &HourGrid::selectAll);

    auto *hourRow = new QHBoxLayout;
    hourRow->setSpacing(0);
    for (int hour = 0; hour < HourGrid::Hours; ++hour) {
        QPushButton *button = flatButton({}, HourGrid::hourName(hour), this);
        button->setObjectName(QStringLiteral("btnHour%1").arg(hour));
        // Exactly one cell wide with zero spacing, so hour button n stands over grid column n.
        button->setFixedSize(HourGrid::CellWidth, HourButtonHeight);
        connect(button, &QPushButton::clicked, m_grid, [this, hour] { m_grid->selectHour(hour); });
        hourRow->addWidget(button);
        m_hours.append(button);
    }
    // The stretch keeps the buttons packed to the left when the row is wider than the grid.
    hourRow->addStretch();

    auto *dayColumn = new QVBoxLayout;
    dayColumn->setSpacing(0);
    for (int day = 0; day < HourGrid::Days; ++day) {
        const QString name = HourGrid::dayName(day);
        QPushButton *button = flatButton(name, name, this);
        button->setObjectName(QStringLiteral("btn") + name);
        // One cell high with zero spacing, so each day button lines up with its grid row.
        button->setFixedHeight(HourGrid::CellHeight);
        connect(button, &QPushButton::clicked, m_grid, [this, day] { m_grid->selectDay(day); });
        dayColumn->addWidget(button);
        m_days.append(button);
    }
    m_corner->setFixedHeight(HourButtonHeight);

    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    // Room on the right for the half of the last hour label that stands past the grid.
    layout->setContentsMargins(0, RulerHeight, HourGrid::CellWidth, 0);
    layout->addWidget(m_corner, 0, 0);
    layout->addLayout(hourRow, 0, 1);
    layout->addLayout(dayColumn, 1, 0);
    // Pinning the grid to the top-left keeps its x where the ruler in paintEvent expects it.
    layout->addWidget(m_grid, 1, 1, Qt::AlignLeft | Qt::AlignTop);

    // Tab order: the corner, the hour buttons, the days, then the grid itself.
    QWidget *previous = m_corner;
    // Hour buttons in column order come first, then days in row order.
    for (QWidget *next : m_hours + m_days) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, m_grid);
}

HourSchedulePanel::~HourSchedulePanel() = default;

QPushButton *HourSchedulePanel::hourButton(int hour) const
{
    // QList::value returns nullptr for an index out of range instead of failing.
    return m_hours.value(hour);
}

QPushButton *HourSchedulePanel::dayButton(int day) const
{
    return m_days.value(day);
}

void HourSchedulePanel::paintEvent(QPaintEvent *)
{
    // Labels every second hour from midnight to midnight, on a 12-hour clock, each over a tick.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const int left = m_grid->x();
    // The last pixel row of the ruler band, directly above the hour buttons that the top margin
    // pushes down.
    const int tickBottom = RulerHeight - 1;
    // The loop includes hour == Hours, so with 24 hours there are 13 ticks and the last one falls
    // on the grid's right edge.
    for (int hour = 0; hour <= HourGrid::Hours; hour += 2) {
        const int x = left + hour * HourGrid::CellWidth;
        painter.drawLine(x, tickBottom - TickLength, x, tickBottom);
        // 0, 12 and 24 all read 12, and 14 reads 2.
        const QString label = QString::number(hour % 12 == 0 ? 12 : hour % 12);
        const int width = metrics.horizontalAdvance(label);
        // The text is centred on the tick, with its baseline raised by the font's descent plus one
        // so descenders clear the tick's top.
        painter.drawText(x - width / 2, tickBottom - TickLength - metrics.descent() - 1, label);
    }
}

} // namespace adsconsole
