#include "model/DirectoryFile.h"

#include "model/Directory.h"
#include "model/ObjectClasses.h"
#include "model/ObjectFields.h"
#include "model/RestoredIdentity.h"
#include "model/TADSUser.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>
#include <memory>

namespace adsconsole {

namespace {

// Element and attribute names of the file; fields are attributes named after the field.
const QString RootElement = QStringLiteral("labstate");
const QString ObjectElement = QStringLiteral("o");
const QString ListElement = QStringLiteral("l");
const QString ItemElement = QStringLiteral("i");
const QString LineElement = QStringLiteral("t");
const QString EntryElement = QStringLiteral("e");
const QString CertificateElement = QStringLiteral("c");

void writeLine(QXmlStreamWriter &xml, const TPermission &line)
{
    xml.writeStartElement(LineElement);
    xml.writeAttribute(QStringLiteral("name"), line.Name);
    xml.writeAttribute(QStringLiteral("full"), line.FullControl ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("allow"), line.Allow ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("deny"), line.Deny ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeEndElement();
}

class Writer
{
public:
    explicit Writer(QXmlStreamWriter &xml) : m_xml(xml) {}

    void object(const TBaseADSObject &object)
    {
        const ObjectClass *type = ObjectClasses::of(object);
        // A class the table lacks is saved as its nearest kind the reader can make: a plain object.
        const ObjectClass &saved = type ? *type : *ObjectClasses::named(QStringLiteral("TBaseADSObject"));
        const TBaseADSObject &fresh = prototype(saved);
        const auto &fields = ObjectFields::of(fresh);
        m_xml.writeStartElement(ObjectElement);
        m_xml.writeAttribute(QStringLiteral("class"), QLatin1String(saved.name));
        // The unnamed root is the reading directory's own; nothing refers to it.
        if (object.Parent)
            m_xml.writeAttribute(QStringLiteral("id"), object.Id);
        for (const ObjectField *field : fields) {
            if (!field->isList() && (field->madeFresh || !field->same(object, fresh)))
                m_xml.writeAttribute(QLatin1String(field->name), field->read(object).value(0));
        }
        for (const ObjectField *field : fields) {
            if (!field->isList() || field->same(object, fresh))
                continue;
            m_xml.writeStartElement(ListElement);
            m_xml.writeAttribute(QStringLiteral("n"), QLatin1String(field->name));
            for (const QString &item : field->read(object))
                m_xml.writeTextElement(ItemElement, item);
            m_xml.writeEndElement();
        }
        for (const auto &line : object.PermissionTemplate)
            writeLine(m_xml, *line);
        for (const auto &entry : object.AccessEntries) {
            m_xml.writeStartElement(EntryElement);
            m_xml.writeAttribute(QStringLiteral("principal"), entry->PrincipalId);
            for (const auto &line : entry->Permissions)
                writeLine(m_xml, *line);
            m_xml.writeEndElement();
        }
        if (const auto *user = dynamic_cast<const TADSUser *>(&object)) {
            for (const auto &certificate : user->Certificates) {
                m_xml.writeStartElement(CertificateElement);
                m_xml.writeAttribute(QStringLiteral("id"), certificate->Id);
                m_xml.writeAttribute(QStringLiteral("Name"), certificate->Name);
                m_xml.writeAttribute(QStringLiteral("IssuedBy"), certificate->IssuedBy);
                m_xml.writeAttribute(QStringLiteral("IssuedTo"), certificate->IssuedTo);
                m_xml.writeAttribute(QStringLiteral("IntendedPurposes"), certificate->IntendedPurposes);
                m_xml.writeAttribute(QStringLiteral("Location"), certificate->Location);
                m_xml.writeAttribute(QStringLiteral("ExpirationDate"), certificate->ExpirationDate);
                m_xml.writeEndElement();
            }
        }
        for (const TBaseADSObject *child : object.Children)
            this->object(*child);
        m_xml.writeEndElement();
    }

private:
    /** A new object of the class: what is not saved reads back as it. */
    const TBaseADSObject &prototype(const ObjectClass &type)
    {
        auto &made = m_prototypes[&type];
        if (!made)
            made = type.make();
        return *made;
    }

    QXmlStreamWriter &m_xml;
    std::map<const ObjectClass *, std::unique_ptr<TBaseADSObject>> m_prototypes;
};

class Reader
{
public:
    Reader(const QByteArray &bytes, Directory &directory) : m_xml(bytes), m_directory(directory) {}

    DirectoryFile::Problem read(const QString &labId, QString *error)
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != RootElement)
            return fail(DirectoryFile::Problem::Unreadable, QStringLiteral("it is not a saved lab"), error);
        bool numeric = false;
        const int version = m_xml.attributes().value(QStringLiteral("version")).toInt(&numeric);
        if (!numeric || version < 1)
            return fail(DirectoryFile::Problem::Unreadable, QStringLiteral("it has no version"), error);
        if (version > DirectoryFile::Version)
            return fail(DirectoryFile::Problem::Newer, QStringLiteral("a newer version of the lab saved it"), error);
        if (m_xml.attributes().value(QStringLiteral("lab")) != labId)
            return fail(DirectoryFile::Problem::OtherLab, QStringLiteral("it was saved for another lab"), error);
        if (!m_xml.readNextStartElement() || m_xml.name() != ObjectElement)
            return fail(DirectoryFile::Problem::Unreadable, QStringLiteral("it holds no directory"), error);
        if (!readObject(nullptr)) {
            const QString reason = m_xml.hasError() ? m_xml.errorString() : m_problem;
            return fail(DirectoryFile::Problem::Unreadable, QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(reason), error);
        }
        // References to other objects are set once every object exists.
        const ObjectField::Resolve resolve = [this](const QString &id) { return m_byId.value(id); };
        for (const Deferred &deferred : m_deferred)
            deferred.field->write(*deferred.object, deferred.texts, resolve);
        return DirectoryFile::Problem::None;
    }

private:
    struct Deferred
    {
        TBaseADSObject *object;
        const ObjectField *field;
        QStringList texts;
    };

    static DirectoryFile::Problem fail(DirectoryFile::Problem problem, const QString &reason, QString *error)
    {
        if (error)
            *error = reason;
        return problem;
    }

    bool refuse(const QString &problem)
    {
        m_problem = problem;
        return false;
    }

    /** Reads the object element the reader is on, under parent (the root when parent is nullptr). */
    bool readObject(TBaseADSObject *parent)
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const ObjectClass *type = ObjectClasses::named(attributes.value(QStringLiteral("class")).toString());
        const QString id = attributes.value(QStringLiteral("id")).toString();
        if (!type || (parent && id.isEmpty()))
            return refuse(QStringLiteral("an object of an unknown class or without identity"));
        TBaseADSObject *object = m_directory.Root();
        if (parent) {
            const RestoredIdentity identity(id);
            object = m_directory.AddChild(parent, type->make());
        }
        if (parent)
            m_byId.insert(id, object);
        const auto &fields = ObjectFields::of(*object);
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (const ObjectField *field = fieldNamed(fields, attribute.name()))
                apply(*object, *field, {attribute.value().toString()});
        }
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == ObjectElement) {
                if (!readObject(object))
                    return false;
            } else if (element == ListElement) {
                const ObjectField *field = fieldNamed(fields, m_xml.attributes().value(QStringLiteral("n")));
                QStringList items;
                while (m_xml.readNextStartElement())
                    items.append(m_xml.readElementText());
                if (field)
                    apply(*object, *field, items);
            } else if (element == LineElement) {
                object->PermissionTemplate.push_back(readLine());
            } else if (element == EntryElement) {
                auto entry = std::make_unique<TAClObject>(m_xml.attributes().value(QStringLiteral("principal")).toString());
                while (m_xml.readNextStartElement())
                    entry->Permissions.push_back(readLine());
                object->AccessEntries.push_back(std::move(entry));
            } else if (element == CertificateElement) {
                if (!readCertificate(dynamic_cast<TADSUser *>(object)))
                    return false;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return !m_xml.hasError();
    }

    static const ObjectField *fieldNamed(const std::vector<const ObjectField *> &fields, QStringView name)
    {
        for (const ObjectField *field : fields) {
            if (name == QLatin1String(field->name))
                return field;
        }
        return nullptr;
    }

    void apply(TBaseADSObject &object, const ObjectField &field, const QStringList &texts)
    {
        if (field.isReference())
            m_deferred.push_back({&object, &field, texts});
        else
            field.write(object, texts, {});
    }

    std::unique_ptr<TPermission> readLine()
    {
        const QXmlStreamAttributes a = m_xml.attributes();
        auto line = std::make_unique<TPermission>(a.value(QStringLiteral("name")).toString(), a.value(QStringLiteral("deny")) == u'1',
                                                  a.value(QStringLiteral("allow")) == u'1');
        line->FullControl = a.value(QStringLiteral("full")) == u'1';
        m_xml.skipCurrentElement();
        return line;
    }

    bool readCertificate(TADSUser *user)
    {
        if (!user)
            return refuse(QStringLiteral("a certificate outside a user"));
        const QXmlStreamAttributes a = m_xml.attributes();
        const RestoredIdentity identity(a.value(QStringLiteral("id")).toString());
        auto certificate = std::make_unique<TCertificateFile>();
        certificate->Name = a.value(QStringLiteral("Name")).toString();
        certificate->IssuedBy = a.value(QStringLiteral("IssuedBy")).toString();
        certificate->IssuedTo = a.value(QStringLiteral("IssuedTo")).toString();
        certificate->IntendedPurposes = a.value(QStringLiteral("IntendedPurposes")).toString();
        certificate->Location = a.value(QStringLiteral("Location")).toString();
        certificate->ExpirationDate = a.value(QStringLiteral("ExpirationDate")).toString();
        user->Certificates.push_back(std::move(certificate));
        m_xml.skipCurrentElement();
        return true;
    }

    QXmlStreamReader m_xml;
    Directory &m_directory;
    QHash<QString, TBaseADSObject *> m_byId;
    std::vector<Deferred> m_deferred;
    QString m_problem;
};

} // namespace

QByteArray DirectoryFile::write(const Directory &directory, const QString &labId)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(RootElement);
    xml.writeAttribute(QStringLiteral("version"), QString::number(Version));
    xml.writeAttribute(QStringLiteral("lab"), labId);
    Writer(xml).object(*directory.Root());
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void DirectoryFile::DetachTree(Directory &directory)
{
    while (!directory.Root()->Children.isEmpty())
        Directory::RemoveChild(directory.Root()->Children.constLast());
}

DirectoryFile::Problem DirectoryFile::read(const QByteArray &bytes, const QString &labId, Directory &into, QString *error)
{
    return Reader(bytes, into).read(labId, error);
}

} // namespace adsconsole
