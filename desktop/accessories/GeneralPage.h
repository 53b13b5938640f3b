#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class GeneralPage;
}

namespace desktop {

/** "General" of System Properties: the computer's fixed facts beside its picture. */
class GeneralPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneralPage)
public:
    explicit GeneralPage(QWidget *parent = nullptr);
    ~GeneralPage() override;

private:
    std::unique_ptr<Ui::GeneralPage> m_ui;
};

} // namespace desktop
