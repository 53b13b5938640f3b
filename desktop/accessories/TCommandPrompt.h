#pragma once

#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TCommandPrompt;
}

namespace desktop {

/**
 * The command prompt: a window whose whole area is a black text area with
 * white bold text. Nothing typed is ever run. Every time the text area gets
 * the focus a new prompt line is appended; closing only hides the window.
 */
class TCommandPrompt : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCommandPrompt)
public:
    explicit TCommandPrompt(QWidget *parent = nullptr);
    ~TCommandPrompt() override;

    QPlainTextEdit *textArea() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeCaret(int position);

    std::unique_ptr<Ui::TCommandPrompt> m_ui;
    /** The first focus after showing leaves the caret one character before the end. */
    bool m_justShown = false;
};

} // namespace desktop
