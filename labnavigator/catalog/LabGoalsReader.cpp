#include "catalog/LabGoalsReader.h"

#include "catalog/XmlText.h"

namespace labnavigator {

std::optional<vantrel::LabGoals> LabGoalsReader::read(const pugi::xml_node &resource, QString *error)
{
    vantrel::LabGoals goals;
    for (const pugi::xml_node element : resource.child("goals").children("goal")) {
        const QString kindName = AttributeText(element, "kind");
        const std::optional<vantrel::LabGoal::Kind> kind = vantrel::LabGoal::kindNamed(kindName);
        if (!kind) {
            if (error) {
                *error = QStringLiteral("The lab \"%1\" has a goal of the unknown kind \"%2\".")
                             .arg(AttributeText(resource, "id"), kindName);
            }
            return std::nullopt;
        }
        goals.append({*kind, AttributeText(element, "path"), AttributeText(element, "class"), AttributeText(element, "field"),
                      AttributeText(element, "value")});
    }
    return goals;
}

} // namespace labnavigator
