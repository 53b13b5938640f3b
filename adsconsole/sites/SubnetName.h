#pragma once

#include <QString>

#include <optional>

namespace adsconsole {

/**
 * The name of a subnet in the form network/bits-masked, as the new-subnet
 * dialog explains it: address 10.14.209.14 with mask 255.255.240.0 is the
 * subnet 10.14.208.0/20.
 */
namespace SubnetName {

/** The 32-bit value of a dotted text of four numbers 0 to 255, or none. */
std::optional<quint32> Parse(const QString &dotted);
/** The dotted text of a 32-bit value. */
QString Format(quint32 value);
/** The number of leading one bits of a mask that is a run of ones followed by zeros (at least one one), or -1. */
int PrefixLength(quint32 mask);
/** True when the dotted mask is a run of ones followed by zeros. */
bool IsValidMask(const QString &mask);
/** The network address, "/" and the prefix length; empty when a text is malformed or the mask is not valid. */
QString Of(const QString &address, const QString &mask);
/** The error a refused mask shows. */
QString InvalidMaskMessage(const QString &mask);

} // namespace SubnetName

} // namespace adsconsole
