#pragma once

#include <QDialog>

#include <memory>

namespace Ui { class HourScheduleDialog; }

namespace adsconsole {

class HourGrid;

/**
 * The schedule dialogs, titled "Time of day constraints": the week grid,
 * the two state buttons, each beside a legend square in its state's colour,
 * that make the selected cells allowed or denied, OK and Cancel, which only
 * close it. What a dialog keeps of the grid between openings is its own.
 */
class HourScheduleDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HourScheduleDialog)
public:
    ~HourScheduleDialog() override;

    HourGrid *grid() const;

protected:
    /** How a dialog names the two states, on its buttons, legends and cells. */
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
    HourScheduleDialog(const StateTexts &texts, QWidget *parent);

private:
    std::unique_ptr<Ui::HourScheduleDialog> m_ui;
};

} // namespace adsconsole
