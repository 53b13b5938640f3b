#include "model/ObjectClasses.h"

#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSGroup.h"
#include "model/TADSGroupPolicy.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSPrinter.h"
#include "model/TADSSharedFolder.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "model/TADSUser.h"
#include "model/TDomainContainer.h"

#include <algorithm>
#include <type_traits>
#include <iterator>
#include <map>

namespace adsconsole {

namespace {

template<class T>
constexpr ObjectClass row(const char *name)
{
    return {name, typeid(T), [] { return std::unique_ptr<TBaseADSObject>(std::make_unique<T>()); },
            [](const TBaseADSObject &object) {
                if constexpr (std::is_same_v<T, TBaseADSObject>)
                    return true;
                else
                    return dynamic_cast<const T *>(&object) != nullptr;
            }};
}

const ObjectClass classes[] = {
    row<TBaseADSObject>("TBaseADSObject"),
    row<TADSGenericContainer>("TADSGenericContainer"),
    row<TADSUsersAndComputers>("TADSUsersAndComputers"),
    row<TAdsConsole>("TAdsConsole"),
    row<TADSDomainsAndTrusts>("TADSDomainsAndTrusts"),
    row<TADSDomain>("TADSDomain"),
    row<TDomainContainer>("TDomainContainer"),
    row<TBuiltInContainer>("TBuiltInContainer"),
    row<TComputersContainer>("TComputersContainer"),
    row<TForiegnSecurityPrincipalsContainer>("TForiegnSecurityPrincipalsContainer"),
    row<TLostAndFoundContainer>("TLostAndFoundContainer"),
    row<TSystemContainer>("TSystemContainer"),
    row<TUsersContainer>("TUsersContainer"),
    row<TADSSite>("TADSSite"),
    row<TADSServer>("TADSServer"),
    row<TADSNTDSSetting>("TADSNTDSSetting"),
    row<TADSOrgUnit>("TADSOrgUnit"),
    row<TDomainControllersContainer>("TDomainControllersContainer"),
    row<TADSUser>("TADSUser"),
    row<TADSContact>("TADSContact"),
    row<TADSGroup>("TADSGroup"),
    row<TADSComputer>("TADSComputer"),
    row<TADSPrinter>("TADSPrinter"),
    row<TADSSharedFolder>("TADSSharedFolder"),
    row<TADSGroupPolicy>("TADSGroupPolicy"),
    row<TADSSiteLink>("TADSSiteLink"),
    row<TADSSiteLinkBridge>("TADSSiteLinkBridge"),
    row<TADSSiteCert>("TADSSiteCert"),
    row<TADSSiteLicense>("TADSSiteLicense"),
    row<TADSSubnet>("TADSSubnet"),
    row<TADSConnection>("TADSConnection"),
    row<TADSInterSiteTransport>("TADSInterSiteTransport"),
    row<TADSSiteSettings>("TADSSiteSettings"),
};

} // namespace

QString ObjectClass::typeName() const
{
    // Asked for every goal's result: each class's text is made once.
    static std::map<const ObjectClass *, QString> names;
    auto found = names.find(this);
    if (found == names.end())
        found = names.emplace(this, make()->TypeName).first;
    return found->second;
}

const ObjectClass *ObjectClasses::named(const QString &name)
{
    const auto it = std::find_if(std::begin(classes), std::end(classes), [&](const ObjectClass &c) {
        return name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0;
    });
    return it == std::end(classes) ? nullptr : it;
}

const ObjectClass *ObjectClasses::of(const TBaseADSObject &object)
{
    const std::type_info &type = typeid(object);
    const auto it = std::find_if(std::begin(classes), std::end(classes), [&](const ObjectClass &c) { return c.type == type; });
    return it == std::end(classes) ? nullptr : it;
}

} // namespace adsconsole
