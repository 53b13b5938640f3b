#include "model/TSimObject.h"

#include "model/RestoredIdentity.h"

#include <QDataStream>
#include <QStringList>
#include <QUuid>

namespace adsconsole {

TSimObject::TSimObject()
    : Id(RestoredIdentity::take())
{
}

QString TSimObject::NewId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

void TSimObject::SetName(const QString &name)
{
    m_name = name;
}

void TSimObject::Assign(const TSimObject *source)
{
    if (source)
        SetName(source->Name);
}

TSimObject *TSimObject::FindByName(const QString &name, const QList<TSimObject *> &list) const
{
    for (TSimObject *item : list) {
        if (item && item->Name.compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

void TSimObject::ReadName(QDataStream &reader)
{
    QString name;
    reader >> name;
    if (reader.status() == QDataStream::Ok)
        SetName(name);
}

void TSimObject::WriteName(QDataStream &writer) const
{
    writer << Name;
}

bool TSimObject::FilterProperty(const TPropertyDescriptor &property, const std::function<void(const QString &)> &sink) const
{
    if (property.Name.compare(QLatin1String("Name"), Qt::CaseInsensitive) != 0)
        return false;
    QStringList chain;
    for (const TPropertyDescriptor *d = &property; d; d = d->Enclosing)
        chain.prepend(d->Name);
    if (sink)
        sink(chain.join(u'.') + u'@' + Name + QStringLiteral("@@"));
    return true;
}

} // namespace adsconsole
