#pragma once

#include "model/Directory.h"
#include "model/ObjectPath.h"
#include "model/DirectorySeeder.h"
#include "model/TADSGroup.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSubnet.h"
#include "model/TADSUser.h"

namespace adsconsole {

/**
 * A seeded directory with a learner's work in it: the site Lyon, the site
 * link HQ-LYON holding only the head office, the subnet 10.1.0.0/16 of
 * Lyon, and a group with a member.
 */
struct LabDirectory
{
    Directory directory;
    TADSSite *lyon = nullptr;
    TADSSiteLink *hqLyon = nullptr;
    TADSSubnet *subnet = nullptr;

    static constexpr const char *Sites = "Active Directory Sites and Services/Sites";

    LabDirectory()
    {
        SeedDirectory(directory, {QStringLiteral("Service-secret"), QStringLiteral("Guest-secret"), QStringLiteral("Krbtgt-secret")});
        TBaseADSObject *sites = at(QStringLiteral("Active Directory Sites and Services/Sites"));
        lyon = directory.AddChild(sites, std::make_unique<TADSSite>());
        lyon->SetName(QStringLiteral("LYON"));
        TBaseADSObject *ip = at(QStringLiteral("Active Directory Sites and Services/Sites/Inter-Site Transports/IP"));
        hqLyon = directory.AddChild(ip, std::make_unique<TADSSiteLink>());
        hqLyon->SetName(QStringLiteral("HQ-LYON"));
        hqLyon->LinkedNames = {QStringLiteral("DEFAULT-FIRST-SITE-NAME")};
        lyon->SiteLinks.append(hqLyon);
        subnet = directory.AddChild(at(QStringLiteral("Active Directory Sites and Services/Sites/Subnets")), std::make_unique<TADSSubnet>());
        subnet->SetName(QStringLiteral("10.1.0.0/16"));
        subnet->Address = QStringLiteral("10.1.0.0");
        subnet->Mask = QStringLiteral("255.255.0.0");
        subnet->Site = lyon;
        auto *admins = dynamic_cast<TADSGroup *>(directory.FindById(directory.FindIdByName(QStringLiteral("Domain Admins"))));
        admins->Members.append(directory.FindIdByName(QStringLiteral("Administrator")));
    }

    TBaseADSObject *at(const QString &path) const { return ObjectAtPath(directory.Root(), path); }
};

} // namespace adsconsole
