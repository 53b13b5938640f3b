#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vantrel {

/**
 * The close reminder. Made once per program run and reused, so "Do not
 * remind me again!" keeps its state between showings. Either button writes
 * `SimCloseReminder` before it answers; closing by the title bar answers
 * neither and writes nothing.
 */
class TCloseSimDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCloseSimDlg)
public:
    enum class Form {
        Simulation, ///< "Close Simulation?", shown by the tools
        Desktop     ///< "Close Desktop?", shown by the lab window
    };
    enum class Answer { None, Yes, No };

    explicit TCloseSimDlg(Form form, QWidget *parent = nullptr);

    /** Shows the dialog modally and returns the answer. */
    Answer ask();

    /** `SimCloseReminder` says remind: missing, not a number or any number but 0. */
    static bool reminderOn();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void answer(Answer given);

    QLabel *m_text;
    QCheckBox *m_dontRemind;
    QPushButton *m_yes;
    QPushButton *m_no;
    Answer m_answer = Answer::None;
};

} // namespace vantrel
