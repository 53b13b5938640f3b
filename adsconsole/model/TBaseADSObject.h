#pragma once

#include "model/TAClObject.h"
#include "model/TPermission.h"
#include "model/TSimObject.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace adsconsole {

class ChildNameIndex;
class Directory;

/**
 * Every directory object. Children are listed in display order; the
 * directory that adopted the object owns it (see Directory), so removing an
 * object from its parent's Children never frees it.
 */
class TBaseADSObject : public TSimObject
{
public:
    TBaseADSObject();
    ~TBaseADSObject() override;

    bool CanModify = false;
    bool Listed = true;
    std::vector<std::unique_ptr<TPermission>> PermissionTemplate;
    bool InheritPermissions = true;
    std::vector<std::unique_ptr<TAClObject>> AccessEntries;
    bool IsContainer = false;
    TBaseADSObject *Parent = nullptr;
    QList<TBaseADSObject *> Children;
    QString TypeName;
    QString Description;
    int ImageIndex = 2;
    int SelectedImageIndex = 5;
    QDateTime Created;
    QDateTime Modified;
    int OriginalUsn = 0;
    int CurrentUsn = 0;
    QString ManagedBy;
    bool BlockPolicyInheritance = false;
    QStringList GpoLinks;
    /** The linked Group Policy objects whose link here has "No Override" / is disabled: options of the link, not the object. */
    QStringList GpoLinksNoOverride;
    QStringList GpoLinksDisabled;

    /** Appends lines to the permission template, the first of them the "Full Control" line whose state spreads to the rest. */
    void AddPermissionLines(const QStringList &lines);
    /** Adds an entry for the principal id with its own copy of the template; nullptr for an empty id. */
    TAClObject *AddAccessEntry(const QString &principalId);
    /** An entry for the principal id with its own copy of the template, not yet the object's. */
    std::unique_ptr<TAClObject> NewAccessEntry(const QString &principalId) const;

    /** The directory that owns the object; nullptr until adopted. */
    Directory *OwningDirectory() const { return m_directory; }

    /** Renames the object; the parent that lists it finds it by the new name from then on. */
    void SetName(const QString &name) override;
    /** The children whose Name equals name ignoring case, in list order. */
    QList<TBaseADSObject *> ChildrenNamed(QStringView name) const;
    /** Some child's name holds a "/", as a subnet's does. */
    bool AnyChildNameHasSlash() const;

protected:
    /** Sets the name, type text, description and both images, as constructors do. */
    void SetLook(const QString &name, const QString &typeName, const QString &description, int image);

private:
    /** The children by name, made at the first lookup. */
    const ChildNameIndex &childNames() const;

    friend class Directory;
    Directory *m_directory = nullptr;
    /** Reachable from its directory's root: found by id. */
    bool m_inTree = false;
    /** Made by the first lookup by name, then kept in step by the directory and renames. */
    mutable std::unique_ptr<ChildNameIndex> m_childNames;
};

/** Whether an object is of class T or one derived from it. */
template<class T>
bool IsKindOf(const TBaseADSObject *object)
{
    return dynamic_cast<const T *>(object) != nullptr;
}

} // namespace adsconsole
