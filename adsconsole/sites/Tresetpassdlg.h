#pragma once

#include <QDialog>

#include <memory>

namespace Ui { class Tresetpassdlg; }

namespace adsconsole {

/**
 * "Reset Password" for a user account. Both buttons only close it: the two
 * entries are not compared and nothing is written to any user. The console
 * makes one for each use.
 */
class Tresetpassdlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tresetpassdlg)
public:
    explicit Tresetpassdlg(QWidget *parent = nullptr);
    ~Tresetpassdlg() override;

private:
    std::unique_ptr<Ui::Tresetpassdlg> m_ui;
};

} // namespace adsconsole
