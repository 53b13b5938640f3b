#pragma once

#include <QDialog>

class QLineEdit;

namespace desktop {

/** "Domain Username and Password": both buttons only close it; what is typed is not used. */
class TUserPassDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TUserPassDlg)
public:
    explicit TUserPassDlg(QWidget *parent = nullptr);

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *passwordEdit() const { return m_password; }

private:
    QLineEdit *m_name;
    QLineEdit *m_password;
};

} // namespace desktop
