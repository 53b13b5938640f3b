#pragma once

#include "sheets/SheetPage.h"

namespace adsconsole {

class TfSecurityFrame;

/**
 * The Security page of the Sites and Services sheets: the security frame,
 * whose changes reach the object at once, except that the inheritance
 * check box is never stored.
 */
class SecurityPageKeepingInheritance final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecurityPageKeepingInheritance)
public:
    explicit SecurityPageKeepingInheritance(QWidget *parent = nullptr);
    ~SecurityPageKeepingInheritance() override;

    void load(TBaseADSObject &object) override;
    /** Writes nothing: the frame's other changes were written as they were made. */
    void save(TBaseADSObject &) override {}

private:
    TfSecurityFrame *m_frame;
};

} // namespace adsconsole
