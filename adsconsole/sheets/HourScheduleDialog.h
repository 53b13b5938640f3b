#pragma once

#include "widgets/HourGrid.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui { class HourScheduleDialog; }

namespace adsconsole {

class ReplicationSchedule;

/**
 * The schedule dialogs: the week grid; a row of state buttons, each beside
 * a legend square in its state's colour, that put the selected cells in
 * that state; OK and Cancel, which only close it. What a dialog keeps of
 * the grid between openings is its own.
 */
class HourScheduleDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HourScheduleDialog)
public:
    ~HourScheduleDialog() override;

    HourGrid *grid() const;

    /** Shows the schedule for editing; true, with the learner's hours in schedule, after OK. */
    bool edit(ReplicationSchedule &schedule);

protected:
    /** A state button: its caption and name, its legend square as it is read aloud, and the grid state it sets. */
    struct StateButton
    {
        QString caption;
        /** "btnX"; its legend square is then "frmXLegend". */
        QString objectName;
        QString legend;
        int level = 0;
    };
    HourScheduleDialog(const QList<HourCellState> &states, const QList<StateButton> &buttons, QWidget *parent);

    /** How a dialog of two states, allowed and denied, names them on its buttons, legends and cells. */
    struct StateTexts
    {
        QString allowCaption;
        QString denyCaption;
        /** The legend squares as they are read aloud. */
        QString allowLegend;
        QString denyLegend;
        /** A cell's state as it is read aloud. */
        QString allowedName;
        QString deniedName;
    };
    /** The two states in blue and white, with the buttons "btnAllow" and "btnDisallow". */
    HourScheduleDialog(const StateTexts &texts, QWidget *parent);

private:
    std::unique_ptr<Ui::HourScheduleDialog> m_ui;
};

} // namespace adsconsole
