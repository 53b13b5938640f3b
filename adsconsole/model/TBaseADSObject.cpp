#include "model/TBaseADSObject.h"

#include "model/ChildNameIndex.h"
#include "model/LocalTimes.h"

#include <QRandomGenerator>

#include <algorithm>

namespace adsconsole {

TBaseADSObject::TBaseADSObject()
    : Created(LocalTimes::now())
    , Modified(Created)
    , OriginalUsn(int(QRandomGenerator::global()->bounded(5000)) + 1411)
    , CurrentUsn(OriginalUsn)
{
}

TBaseADSObject::~TBaseADSObject() = default;

void TBaseADSObject::SetName(const QString &name)
{
    // A removed object keeps its Parent but is no longer listed there.
    const bool listed = Parent && Parent->m_childNames && Parent->m_childNames->remove(this, Name);
    TSimObject::SetName(name);
    if (listed)
        Parent->m_childNames->add(this);
}

const ChildNameIndex &TBaseADSObject::childNames() const
{
    if (!m_childNames)
        m_childNames = std::make_unique<ChildNameIndex>(Children);
    return *m_childNames;
}

bool TBaseADSObject::AnyChildNameHasSlash() const
{
    return childNames().anyNameHasSlash();
}

QList<TBaseADSObject *> TBaseADSObject::ChildrenNamed(QStringView name) const
{
    QList<TBaseADSObject *> named = childNames().named(name);
    // Names are seldom shared within a container; when they are, the first listed comes first.
    if (named.size() > 1)
        std::sort(named.begin(), named.end(), [this](TBaseADSObject *a, TBaseADSObject *b) { return Children.indexOf(a) < Children.indexOf(b); });
    return named;
}

void TBaseADSObject::AddPermissionLines(const QStringList &lines)
{
    PermissionTemplate.reserve(PermissionTemplate.size() + std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto permission = std::make_unique<TPermission>(lines[i], false, false);
        permission->FullControl = i == 0;
        PermissionTemplate.push_back(std::move(permission));
    }
}

TAClObject *TBaseADSObject::AddAccessEntry(const QString &principalId)
{
    if (principalId.isEmpty())
        return nullptr;
    AccessEntries.push_back(NewAccessEntry(principalId));
    return AccessEntries.back().get();
}

std::unique_ptr<TAClObject> TBaseADSObject::NewAccessEntry(const QString &principalId) const
{
    auto entry = std::make_unique<TAClObject>(principalId);
    entry->Permissions.reserve(PermissionTemplate.size());
    for (const auto &line : PermissionTemplate) {
        auto copy = std::make_unique<TPermission>(line->Name, false, false);
        copy->FullControl = line->FullControl;
        entry->Permissions.push_back(std::move(copy));
    }
    return entry;
}

void TBaseADSObject::SetLook(const QString &name, const QString &typeName, const QString &description, int image)
{
    SetName(name);
    TypeName = typeName;
    Description = description;
    ImageIndex = SelectedImageIndex = image;
}

} // namespace adsconsole
