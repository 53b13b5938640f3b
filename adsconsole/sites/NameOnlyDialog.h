#pragma once

#include "widgets/CreationDialog.h"

namespace Ui {
class NameOnlyDialog;
}

namespace adsconsole {

/**
 * The layout the new-server and new-connection dialogs share: "Create in:"
 * with the target's path (SlashPath from its domain, or from the root when
 * no domain encloses it), "N&ame:" with the focus, and OK enabled exactly
 * while the name is not empty. OK appends the object makeObject() gives,
 * named as typed, to the target.
 */
class NameOnlyDialog : public CreationDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameOnlyDialog)
public:
    ~NameOnlyDialog() override;

protected:
    NameOnlyDialog(const QString &title, QWidget *parent);

    virtual std::unique_ptr<TBaseADSObject> makeObject() const = 0;

    void prepared() override;
    TBaseADSObject *createObject() override;

private:
    std::unique_ptr<Ui::NameOnlyDialog> m_ui;
};

} // namespace adsconsole
