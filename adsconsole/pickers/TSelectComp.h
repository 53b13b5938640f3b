#pragma once

#include "pickers/TSelectUserB.h"

namespace adsconsole {

/**
 * The computer picker, title "Select Computer": TSelectUserB
 * whose name box shows the chosen row's name.
 *
 * Use: construct (or reuse), setup() with the directory and the class
 * filter, exec(); on QDialog::Accepted read nameText() (never empty then)
 * and selectedObject(), which may be nullptr: the learner can clear the
 * list's selection or edit the name box after choosing a row.
 */
class TSelectComp : public TSelectUserB
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSelectComp)
public:
    explicit TSelectComp(QWidget *parent = nullptr);

    /** The text of the name box. */
    QString nameText() const;

protected:
    void selectionChanged(TBaseADSObject *object) override;
    /** Closes with OK only while the name box is not empty. */
    void okPressed() override;
};

} // namespace adsconsole
