#pragma once

namespace adsconsole {

class SheetPage;

/** Makers of pages for the sheets' page tables, the pages several sheets share among them. */
namespace SharedPages {

template<class Page>
SheetPage *make()
{
    return new Page;
}

/** Member Of with the primary-group note (users and computers). */
SheetPage *memberOfWithPrimaryNote();
/** Member Of without "&Set Primary Group" (groups). */
SheetPage *memberOfWithoutPrimaryButton();
/** Security without the inheritable-permissions box (domains). */
SheetPage *securityWithoutInheritBox();
/** Security of a Group Policy object: no inheritable-permissions box, "Ad&vanced" shows its Access Control Settings. */
SheetPage *securityOfGroupPolicy();
/** Group Policy whose every button enables Apply (organizational units). */
SheetPage *groupPolicyEnablingApply();

} // namespace SharedPages

} // namespace adsconsole
