#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class TfManagedByFrame; }

namespace adsconsole {

/**
 * The "Managed By" page: the manager named by the object's ManagedBy and,
 * for a user, the manager's office, address and numbers, all read-only.
 * "C&hange" stores the picked user's id into ManagedBy at once, so Cancel
 * does not undo it; save() writes nothing.
 */
class TfManagedByFrame final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfManagedByFrame)
public:
    explicit TfManagedByFrame(QWidget *parent = nullptr);
    ~TfManagedByFrame() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    void show(const TBaseADSObject *manager);
    void changePressed();

    std::unique_ptr<Ui::TfManagedByFrame> m_ui;
    TBaseADSObject *m_object = nullptr;
};

} // namespace adsconsole
