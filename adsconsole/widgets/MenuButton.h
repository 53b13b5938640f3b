#pragma once

#include <QToolButton>

namespace adsconsole {

/**
 * A flat text button that drops down its menu when pressed, drawn without
 * the arrow that marks a menu: the look of the console's menu bar and of its
 * "&Action" and "&View" buttons. "&" marks the accelerator.
 */
class MenuButton final : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuButton)
public:
    MenuButton(const QString &caption, const QString &name, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace adsconsole
