#pragma once

#include <QDialog>

#include <memory>

class QComboBox;

namespace Ui {
class TRunDlg;
}

namespace desktop {

/**
 * The Run dialog. OK compares the whole text, ignoring case and without
 * trimming, with the commands it knows ("command", "mmc") and then closes.
 * The text stays for the next opening; the list of the "Open:" box stays
 * empty.
 */
class TRunDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TRunDlg)
public:
    explicit TRunDlg(QWidget *parent = nullptr);
    ~TRunDlg() override;

    QComboBox *openCombo() const;

signals:
    /** "command": show the command prompt. */
    void commandPromptRequested();
    /** "mmc": connect the security analysis tool. */
    void securityAnalysisRequested();

private:
    void okClicked();

    std::unique_ptr<Ui::TRunDlg> m_ui;
};

} // namespace desktop
