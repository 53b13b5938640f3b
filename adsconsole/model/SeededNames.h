#pragma once

#include <QString>

namespace adsconsole {

/** Names the seeded directory is built with and that windows show. */
namespace SeededNames {

/** DNS name of the first (seeded) domain: default domain name and users' UPN suffix. */
inline QString FirstDomainDnsName() { return QStringLiteral("quendal.local"); }
inline QString SecondDomainDnsName() { return QStringLiteral("marrowind.local"); }
inline QString FirstDomainNetbiosName() { return QStringLiteral("QUENDAL"); }
inline QString SecondDomainNetbiosName() { return QStringLiteral("MARROWIND"); }
/** Computer name of the seeded domain controller. */
inline QString DomainControllerName() { return QStringLiteral("QUENDALSERVER"); }
/** Fully qualified host name of the seeded domain controller. */
inline QString DomainControllerHostName() { return DomainControllerName() + u'.' + FirstDomainDnsName(); }

} // namespace SeededNames

} // namespace adsconsole
