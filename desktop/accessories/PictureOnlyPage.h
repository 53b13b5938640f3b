#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PictureOnlyPage;
}

namespace desktop {

/** A page of System Properties that holds one picture and nothing else ("Hardware", "User Profiles"). */
class PictureOnlyPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureOnlyPage)
public:
    explicit PictureOnlyPage(QWidget *parent = nullptr);
    ~PictureOnlyPage() override;

    /** Shows the desktop picture of this name. */
    void setPicture(const QString &name);

private:
    std::unique_ptr<Ui::PictureOnlyPage> m_ui;
};

} // namespace desktop
