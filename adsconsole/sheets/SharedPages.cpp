#include "sheets/SharedPages.h"

#include "sheets/TLOMAfMemberOfFrame.h"
#include "sheets/TfSecurityFrame.h"

namespace adsconsole::SharedPages {

SheetPage *memberOfWithPrimaryNote()
{
    auto *page = new TLOMAfMemberOfFrame;
    page->setPrimaryGroupNoteShown(true);
    return page;
}

SheetPage *memberOfWithoutPrimaryButton()
{
    auto *page = new TLOMAfMemberOfFrame;
    page->setPrimaryGroupButtonShown(false);
    return page;
}

SheetPage *securityWithoutInheritBox()
{
    auto *page = new TfSecurityFrame;
    page->setInheritBoxShown(false);
    return page;
}

} // namespace adsconsole::SharedPages
