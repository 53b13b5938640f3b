#pragma once

#include "model/TBaseADSObject.h"

namespace adsconsole {

/** Objects that can be members of groups. */
class TBaseMemberOfClass : public TBaseADSObject
{
public:
    /** The groups this object belongs to, as its "Member Of" page shows them; not kept in step with groups' Members. */
    QStringList MemberOf;
};

} // namespace adsconsole
