#include "sheets/TLOMAfUserProperties.h"

#include "model/TADSUser.h"
#include "sheets/TLOMAfMemberOfFrame.h"
#include "sheets/TLOMAfObjectFrame.h"
#include "sheets/TfSecurityFrame.h"
#include "sheets/UserAccountPage.h"
#include "sheets/UserAddressPage.h"
#include "sheets/UserCertificatesPage.h"
#include "sheets/UserDialinPage.h"
#include "sheets/UserEnvironmentPage.h"
#include "sheets/UserGeneralPage.h"
#include "sheets/UserOrganizationPage.h"
#include "sheets/UserProfilePage.h"
#include "sheets/UserRemoteControlPage.h"
#include "sheets/UserSessionsPage.h"
#include "sheets/UserTelephonesPage.h"
#include "sheets/UserTerminalProfilePage.h"

namespace adsconsole {

namespace {

template<class Page>
SheetPage *makePage()
{
    return new Page;
}

SheetPage *makeMemberOfPage()
{
    auto *page = new TLOMAfMemberOfFrame;
    page->setPrimaryGroupNoteShown(true);
    return page;
}

struct UserPage
{
    const char *caption;
    SheetPage *(*make)();
    /** Whether a contact's sheet shows the page. */
    bool shownForContacts;
};

// The pages in tab order, which is also the order they load and save in.
const UserPage userPages[]{
    {"General", makePage<UserGeneralPage>, true},
    {"Address", makePage<UserAddressPage>, true},
    {"Account", makePage<UserAccountPage>, false},
    {"Profile", makePage<UserProfilePage>, false},
    {"Telephones", makePage<UserTelephonesPage>, true},
    {"Organization", makePage<UserOrganizationPage>, true},
    {"Environment", makePage<UserEnvironmentPage>, false},
    {"Sessions", makePage<UserSessionsPage>, false},
    {"Remote control", makePage<UserRemoteControlPage>, false},
    {"Terminal Services Profile", makePage<UserTerminalProfilePage>, false},
    {"Published Certificates", makePage<UserCertificatesPage>, false},
    {"Member Of", makeMemberOfPage, true},
    {"Dial-in", makePage<UserDialinPage>, false},
    {"Object", makePage<TLOMAfObjectFrame>, true},
    {"Security", makePage<TfSecurityFrame>, true},
};

} // namespace

TLOMAfUserProperties::TLOMAfUserProperties(QWidget *parent)
    : TLOMAfAncestorProperties(parent)
{
    setObjectName(QStringLiteral("LOMAfUserProperties"));
    for (const UserPage &page : userPages)
        addPage(page.make, QString::fromLatin1(page.caption));
    // Most pages are built only when first shown, so the sheet cannot take its size from them:
    // it opens at a size that holds the largest of them (Security).
    resize(480, 600);
}

TLOMAfUserProperties::~TLOMAfUserProperties() = default;

void TLOMAfUserProperties::setup(TBaseADSObject *object)
{
    TLOMAfAncestorProperties::setup(object);
    const bool contact = dynamic_cast<const TADSContact *>(object) != nullptr;
    for (std::size_t index = 0; index < std::size(userPages); ++index)
        setPageShown(int(index), !contact || userPages[index].shownForContacts);
}

} // namespace adsconsole
