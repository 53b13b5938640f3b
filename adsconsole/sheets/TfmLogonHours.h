#pragma once

#include <QDialog>

#include <memory>

namespace Ui { class TfmLogonHours; }

namespace adsconsole {

class HourGrid;

/**
 * "Time of day constraints", opened from a user's Account page: the week
 * grid, "&Allow" and "&Disallow" for the selected cells, OK and Cancel. It
 * is bound to nothing: every opening starts with all hours allowed, and
 * what the learner marks is gone when it closes.
 */
class TfmLogonHours final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfmLogonHours)
public:
    explicit TfmLogonHours(QWidget *parent = nullptr);
    ~TfmLogonHours() override;

    HourGrid *grid() const;

private:
    std::unique_ptr<Ui::TfmLogonHours> m_ui;
};

} // namespace adsconsole
