#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AdvancedPage;
}

namespace desktop {

class TStartupandRecoveryDlg;

/**
 * "Advanced" of System Properties: three groups, of which only "Startup and
 * Recovery..." opens anything; the other two buttons do nothing.
 */
class AdvancedPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdvancedPage)
public:
    explicit AdvancedPage(QWidget *parent = nullptr);
    ~AdvancedPage() override;

    /** The dialog that "Startup and Recovery..." opens modally. */
    void setStartupAndRecovery(TStartupandRecoveryDlg *dialog) { m_startupAndRecovery = dialog; }

private:
    std::unique_ptr<Ui::AdvancedPage> m_ui;
    TStartupandRecoveryDlg *m_startupAndRecovery = nullptr;
};

} // namespace desktop
