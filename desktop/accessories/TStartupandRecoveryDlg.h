#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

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

    QComboBox *operatingSystems() const { return m_systems; }
    QCheckBox *displayList() const { return m_displayList; }
    QSpinBox *seconds() const { return m_seconds; }
    QComboBox *dumpType() const { return m_dumpType; }

protected:
    /** The number field is placed over the caption once the check box has its size. */
    void showEvent(QShowEvent *event) override;

private:
    void placeSecondsField();

    QComboBox *m_systems;
    QCheckBox *m_displayList;
    QSpinBox *m_seconds;
    QComboBox *m_dumpType;
};

} // namespace desktop
