#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;
class QRadioButton;

namespace Ui {
class Tidchangesdlg;
}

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
    ~Tidchangesdlg() override;

    /** The account dialog that joining a domain shows. */
    void setUserPassDlg(TUserPassDlg *dialog) { m_userPass = dialog; }

    bool domainSelected() const;
    QRadioButton *domainOption() const;
    QRadioButton *workgroupOption() const;
    QLineEdit *domainEdit() const;
    QLineEdit *workgroupEdit() const;

private:
    void okClicked();

    std::unique_ptr<Ui::Tidchangesdlg> m_ui;
    TUserPassDlg *m_userPass = nullptr;
};

} // namespace desktop
