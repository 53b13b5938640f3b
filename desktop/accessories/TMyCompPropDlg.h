#pragma once

#include <QDialog>

class QLabel;
class QTabWidget;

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

    /** The dialogs its buttons open. */
    void setDialogs(Tidchangesdlg *identificationChanges, TStartupandRecoveryDlg *startupAndRecovery);

    QTabWidget *pages() const { return m_pages; }
    QLabel *membershipCaption() const { return m_membershipCaption; }
    QLabel *membershipValue() const { return m_membershipValue; }

protected:
    /** Every showing starts on "General". */
    void showEvent(QShowEvent *event) override;

private:
    QWidget *generalPage();
    QWidget *networkIdentificationPage();
    QWidget *picturePage(const QString &objectName, const QString &picture);
    QWidget *advancedPage();
    void openIdentificationChanges();

    QTabWidget *m_pages;
    QLabel *m_membershipCaption = nullptr;
    QLabel *m_membershipValue = nullptr;
    Tidchangesdlg *m_identificationChanges = nullptr;
    TStartupandRecoveryDlg *m_startupAndRecovery = nullptr;
};

} // namespace desktop
