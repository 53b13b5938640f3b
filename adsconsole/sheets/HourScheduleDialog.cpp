#include "sheets/HourScheduleDialog.h"

#include "ui_HourScheduleDialog.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"

#include <QFrame>
#include <QPushButton>

namespace adsconsole {

namespace {

constexpr int LegendSize = 12;

void paintLegend(QFrame *square, const QColor &colour, const QString &spoken)
{
    square->setFixedSize(LegendSize, LegendSize);
    square->setAccessibleName(spoken);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, colour);
    square->setPalette(palette);
}

void caption(QPushButton *button, const QString &text)
{
    button->setText(text);
    button->setAccessibleName(vantrel::SpokenText(text));
}

} // namespace

HourScheduleDialog::HourScheduleDialog(const QList<HourCellState> &states, const QList<StateButton> &buttons, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::HourScheduleDialog>())
{
    m_ui->setupUi(this);
    grid()->setStates(states);
    int at = 0;
    for (const StateButton &state : buttons) {
        auto *legend = new QFrame(this);
        legend->setObjectName(QStringLiteral("frm%1Legend").arg(state.objectName.mid(3)));
        legend->setFrameShape(QFrame::Box);
        legend->setAutoFillBackground(true);
        paintLegend(legend, states.at(state.level).colour, state.legend);
        auto *button = new QPushButton(this);
        button->setObjectName(state.objectName);
        button->setAutoDefault(false);
        caption(button, state.caption);
        connect(button, &QPushButton::clicked, grid(), [this, level = state.level] { grid()->setSelectedLevel(level); });
        m_ui->layoutStates->insertWidget(at++, legend);
        m_ui->layoutStates->insertWidget(at++, button);
    }
    // Made after the state buttons, so Tab reaches them in the order they stand.
    m_ui->buttonRow->addOk(QStringLiteral("btnOK"));
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    vantrel::CentreWhenShown(this);
}

HourScheduleDialog::HourScheduleDialog(const StateTexts &texts, QWidget *parent)
    : HourScheduleDialog({{texts.deniedName, HourGrid::deniedColour(), 0}, {texts.allowedName, HourGrid::allowedColour(), 1}},
                         {{texts.allowCaption, QStringLiteral("btnAllow"), texts.allowLegend, 1},
                          {texts.denyCaption, QStringLiteral("btnDisallow"), texts.denyLegend, 0}},
                         parent)
{
}

HourScheduleDialog::~HourScheduleDialog() = default;

HourGrid *HourScheduleDialog::grid() const
{
    return m_ui->schedule->grid();
}

bool HourScheduleDialog::edit(ReplicationSchedule &schedule)
{
    grid()->setSchedule(schedule);
    if (exec() != QDialog::Accepted)
        return false;
    schedule = grid()->schedule();
    return true;
}

} // namespace adsconsole
