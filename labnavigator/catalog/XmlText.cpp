#include "catalog/XmlText.h"

namespace labnavigator {

QString ChildText(const pugi::xml_node &parent, const char *name)
{
    return QString::fromUtf8(parent.child(name).child_value());
}

QString AttributeText(const pugi::xml_node &element, const char *name)
{
    return QString::fromUtf8(element.attribute(name).value());
}

std::optional<bool> BooleanValue(const pugi::xml_attribute &attribute)
{
    if (!attribute)
        return std::nullopt;
    const QString text = QString::fromUtf8(attribute.value()).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? std::optional<bool>(number != 0.0) : std::nullopt;
}

bool ReadBoolean(const pugi::xml_attribute &attribute, bool defaultValue)
{
    return BooleanValue(attribute).value_or(defaultValue);
}

} // namespace labnavigator
