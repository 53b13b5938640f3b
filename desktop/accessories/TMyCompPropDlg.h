#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QTabWidget;

namespace Ui {
class TMyCompPropDlg;
}

namespace desktop {

class Tidchangesdlg;
class TStartupandRecoveryDlg;

/**
 * "System Properties". Every showing starts on "General"; OK, Cancel and
 * Apply all close it and nothing is stored. The membership shown on
 * "Network Identification" changes only through Identification Changes.
 */
class TMyCompPropDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyCompPropDlg)
public:
    explicit TMyCompPropDlg(QWidget *parent = nullptr);
    ~TMyCompPropDlg() override;

    /** The dialogs its buttons open. */
    void setDialogs(Tidchangesdlg *identificationChanges, TStartupandRecoveryDlg *startupAndRecovery);

    QTabWidget *pages() const;
    QLabel *membershipCaption() const;
    QLabel *membershipValue() const;

protected:
    /** Every showing starts on "General". */
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TMyCompPropDlg> m_ui;
};

} // namespace desktop
