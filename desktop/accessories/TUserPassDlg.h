#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class TUserPassDlg;
}

namespace desktop {

/** "Domain Username and Password": both buttons only close it; what is typed is not used. */
class TUserPassDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TUserPassDlg)
public:
    explicit TUserPassDlg(QWidget *parent = nullptr);
    ~TUserPassDlg() override;

    QLineEdit *nameEdit() const;
    QLineEdit *passwordEdit() const;

private:
    std::unique_ptr<Ui::TUserPassDlg> m_ui;
};

} // namespace desktop
