#pragma once

#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace vantrel {

/** One interface of an introspection document, with the protocol's annotations. */
struct InterfaceXml
{
    struct Method
    {
        QString name;
        QString dispatchId; ///< the com.marrowind.Sim.DispId annotation, empty when missing
        bool operator==(const Method &) const = default;
    };
    QString name;
    QString helpString; ///< the com.marrowind.Sim.HelpString annotation
    QList<Method> methods;

    /** The interfaces of an introspection document, in document order; error says what did not parse. */
    static QList<InterfaceXml> parse(const QString &document, QString *error = nullptr)
    {
        QList<InterfaceXml> interfaces;
        QXmlStreamReader xml(document);
        bool inMethod = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("method"))
                inMethod = false;
            if (!xml.isStartElement())
                continue;
            const QStringView element = xml.name();
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            if (element == QLatin1String("interface")) {
                interfaces.append({name, {}, {}});
            } else if (element == QLatin1String("method") && !interfaces.isEmpty()) {
                interfaces.last().methods.append({name, {}});
                inMethod = true;
            } else if (element == QLatin1String("annotation") && !interfaces.isEmpty()) {
                // An annotation belongs to the element it stands in: a method's or the interface's.
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                if (inMethod && name == QLatin1String("com.marrowind.Sim.DispId"))
                    interfaces.last().methods.last().dispatchId = value;
                else if (!inMethod && name == QLatin1String("com.marrowind.Sim.HelpString"))
                    interfaces.last().helpString = value;
            }
        }
        if (error)
            *error = xml.hasError() ? xml.errorString() : QString();
        return interfaces;
    }
};

} // namespace vantrel
