#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBoxDlg;
}

namespace labnavigator {

/** The about box: the program's version and the maker's notices, read-only, and "OK". */
class TAboutBoxDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutBoxDlg)
public:
    explicit TAboutBoxDlg(QWidget *parent = nullptr);
    ~TAboutBoxDlg() override;

private:
    std::unique_ptr<Ui::TAboutBoxDlg> m_ui;
};

} // namespace labnavigator
