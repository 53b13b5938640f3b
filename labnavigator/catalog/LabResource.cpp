#include "catalog/LabResource.h"

#include "catalog/Catalogue.h"
#include "catalog/LabGoalsReader.h"
#include "catalog/XmlText.h"

namespace labnavigator {

LabResource ReadLabResource(const pugi::xml_node &resource)
{
    LabResource record;
    if (const pugi::xml_node title = resource.child("title"))
        record.Title = QString::fromUtf8(title.child_value());
    record.Href = ChildText(resource, "href");
    record.Kind = LabKindOf(resource);
    const pugi::xml_node simref = resource.child("simref");
    if (const pugi::xml_node start = simref.child("start"))
        record.Start = QString::fromUtf8(start.text().get());
    record.ShellFile = AttributeText(simref, "filename");
    record.ShellParams = AttributeText(simref, "params");
    record.ShellDirectory = AttributeText(simref, "directory");
    record.DemoMovie = QString::fromUtf8(resource.child("solref").child("resource").text().get());
    record.Goals = LabGoalsReader::read(resource, nullptr).value_or(vantrel::LabGoals());
    record.StartState = StartStateScript(resource);
    return record;
}

} // namespace labnavigator
