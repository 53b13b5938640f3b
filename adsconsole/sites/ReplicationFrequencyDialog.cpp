#include "sites/ReplicationFrequencyDialog.h"

namespace adsconsole {

namespace {

// The more often an hour replicates, the darker its blue.
const QList<HourCellState> frequencyStates{
    {QStringLiteral("none"), HourGrid::deniedColour(), 0},
    {QStringLiteral("once per hour"), HourGrid::allowedColour(), 1},
    {QStringLiteral("twice per hour"), QColor(0, 0, 160), 2},
    {QStringLiteral("four times per hour"), QColor(0, 0, 96), 4},
};

} // namespace

ReplicationFrequencyDialog::ReplicationFrequencyDialog(QWidget *parent)
    : HourScheduleDialog(frequencyStates,
                         {{QStringLiteral("&None"), QStringLiteral("btnNone"), QStringLiteral("Hours without replication are white"), 0},
                          {QStringLiteral("&Once per Hour"), QStringLiteral("btnOnce"), QStringLiteral("Hours replicating once are blue"), 1},
                          {QStringLiteral("&Twice per Hour"), QStringLiteral("btnTwice"),
                           QStringLiteral("Hours replicating twice are dark blue"), 2},
                          {QStringLiteral("&Four Times per Hour"), QStringLiteral("btnFour"),
                           QStringLiteral("Hours replicating four times are darkest blue"), 3}},
                         parent)
{
    setObjectName(QStringLiteral("ReplicationFrequency"));
}

ReplicationFrequencyDialog::~ReplicationFrequencyDialog() = default;

void ReplicationFrequencyDialog::setSubject(const QString &name)
{
    setWindowTitle(QStringLiteral("Schedule for %1").arg(name));
}

} // namespace adsconsole
