#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace desktop {

class TUserPassDlg;

/**
 * "Identification Changes". OK with "Workgroup:" closes with OK; with
 * "Domain:" it asks for an account first, welcomes the computer to the
 * domain and asks about the reboot. Nothing is checked.
 */
class Tidchangesdlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tidchangesdlg)
public:
    explicit Tidchangesdlg(QWidget *parent = nullptr);

    /** The account dialog that joining a domain shows. */
    void setUserPassDlg(TUserPassDlg *dialog) { m_userPass = dialog; }

    bool domainSelected() const;
    QRadioButton *domainOption() const { return m_domainOption; }
    QRadioButton *workgroupOption() const { return m_workgroupOption; }
    QLineEdit *domainEdit() const { return m_domain; }
    QLineEdit *workgroupEdit() const { return m_workgroup; }

private:
    void okClicked();

    QRadioButton *m_domainOption;
    QRadioButton *m_workgroupOption;
    QLineEdit *m_domain;
    QLineEdit *m_workgroup;
    TUserPassDlg *m_userPass = nullptr;
};

} // namespace desktop
