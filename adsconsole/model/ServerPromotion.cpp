#include "model/ServerPromotion.h"

#include "model/Directory.h"
#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSOrgUnit.h"
#include "model/TDomainContainer.h"

namespace adsconsole {

TADSNTDSSetting *NtdsSettingsOf(const TADSServer &server)
{
    for (TBaseADSObject *child : server.Children)
        if (auto *settings = dynamic_cast<TADSNTDSSetting *>(child))
            return settings;
    return nullptr;
}

TADSComputer *AddDomainControllerAccount(Directory &directory, TDomainContainer &domain, const QString &computerName)
{
    for (TBaseADSObject *child : domain.Children) {
        if (!IsKindOf<TDomainControllersContainer>(child))
            continue;
        auto computer = std::make_unique<TADSComputer>();
        computer->SetName(computerName);
        computer->PreWin2000Name = computerName;
        computer->DnsName = computerName + u'.' + domain.Name;
        computer->Role = QStringLiteral("Domain controller");
        return directory.AddChild(child, std::move(computer));
    }
    return nullptr;
}

TADSNTDSSetting &PromoteServer(Directory &directory, TADSServer &server)
{
    Q_ASSERT(!NtdsSettingsOf(server));
    TADSNTDSSetting *settings = directory.AddChild(&server, std::make_unique<TADSNTDSSetting>());
    directory.InitSecurity(settings);
    TDomainContainer *firstDomain = nullptr;
    VisitPreOrder(directory.Root(), [&firstDomain](TBaseADSObject *object) {
        firstDomain = dynamic_cast<TDomainContainer *>(object);
        return !firstDomain;
    });
    if (firstDomain) {
        if (TADSComputer *account = AddDomainControllerAccount(directory, *firstDomain, server.Name)) {
            directory.InitSecurity(account);
            // Unlike the seeded controller's, whose console this is, its account goes when the controller is retired.
            account->CanModify = true;
        }
    }
    return *settings;
}

} // namespace adsconsole
