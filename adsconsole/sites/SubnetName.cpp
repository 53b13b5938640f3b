#include "sites/SubnetName.h"

#include <QStringList>

namespace adsconsole {

namespace SubnetName {

std::optional<quint32> Parse(const QString &dotted)
{
    const QStringList parts = dotted.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint number = part.toUInt(&ok);
        if (!ok || number > 255)
            return std::nullopt;
        value = (value << 8) | number;
    }
    return value;
}

QString Format(quint32 value)
{
    return QStringLiteral("%1.%2.%3.%4").arg(value >> 24).arg((value >> 16) & 0xFF).arg((value >> 8) & 0xFF).arg(value & 0xFF);
}

int PrefixLength(quint32 mask)
{
    if (mask == 0)
        return -1;
    // Ones then zeros: the inverted mask plus one is a power of two (or zero for /32).
    const quint32 inverted = ~mask;
    if ((inverted & (inverted + 1)) != 0)
        return -1;
    int bits = 0;
    for (quint32 rest = mask; rest; rest <<= 1)
        ++bits;
    return bits;
}

bool IsValidMask(const QString &mask)
{
    const std::optional<quint32> value = Parse(mask);
    return value && PrefixLength(*value) > 0;
}

QString Of(const QString &address, const QString &mask)
{
    const std::optional<quint32> addressValue = Parse(address);
    const std::optional<quint32> maskValue = Parse(mask);
    if (!addressValue || !maskValue)
        return {};
    const int bits = PrefixLength(*maskValue);
    if (bits < 0)
        return {};
    return Format(*addressValue & *maskValue) + u'/' + QString::number(bits);
}

QString InvalidMaskMessage(const QString &mask)
{
    return QStringLiteral("The subnet mask ") + mask
        + QStringLiteral(" is not valid.  A subnet mask must be a run of one bits followed by zero bits, "
                         "such as 255.255.240.0 (20 bits masked).");
}

} // namespace SubnetName

} // namespace adsconsole
