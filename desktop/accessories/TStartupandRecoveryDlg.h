#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace Ui {
class TStartupandRecoveryDlg;
}

namespace desktop {

/**
 * "Startup and Recovery". Both buttons only close it; the choices made in
 * it stay for the rest of the run.
 */
class TStartupandRecoveryDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TStartupandRecoveryDlg)
public:
    explicit TStartupandRecoveryDlg(QWidget *parent = nullptr);
    ~TStartupandRecoveryDlg() override;

    QComboBox *operatingSystems() const;
    QCheckBox *displayList() const;
    QSpinBox *seconds() const;
    QComboBox *dumpType() const;

protected:
    /** The number field is placed over the caption once the check box has its size. */
    void showEvent(QShowEvent *event) override;

private:
    void placeSecondsField();

    std::unique_ptr<Ui::TStartupandRecoveryDlg> m_ui;
};

} // namespace desktop
