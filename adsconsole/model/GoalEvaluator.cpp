#include "model/GoalEvaluator.h"

#include "model/AccessGrant.h"
#include "model/Directory.h"
#include "model/ObjectPath.h"
#include "model/ObjectClasses.h"
#include "model/ObjectFields.h"
#include "model/TBaseADSObject.h"

#include <optional>

namespace adsconsole {

namespace {

using vantrel::GoalResult;
using vantrel::LabGoal;

/** The object as a learner names it: its class's kind, then its name ("Site Link HQ-LYON"). */
QString subject(const TBaseADSObject &object)
{
    const ObjectClass *type = ObjectClasses::of(object);
    const QString kind = type ? type->typeName() : object.TypeName;
    return kind.isEmpty() ? object.Name : kind + u' ' + object.Name;
}

QString caption(const ObjectField &field)
{
    return QLatin1String(field.caption ? field.caption : field.name);
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/** A flag as the goal may write it: "1", "true" or "yes" (any case) is set. */
bool isSet(const QString &text)
{
    return text == u'1' || sameText(text, QStringLiteral("true")) || sameText(text, QStringLiteral("yes"));
}

/** The field's values as a learner reads them: names for references, "yes" or "no" for flags. */
QStringList readable(const Directory &directory, const TBaseADSObject &object, const ObjectField &field)
{
    QStringList values = field.read(object);
    if (field.kind == ObjectField::Kind::Flag)
        return {values.value(0) == u'1' ? QStringLiteral("yes") : QStringLiteral("no")};
    if (!field.isReference())
        return values;
    QStringList names;
    for (const QString &id : std::as_const(values)) {
        if (const TBaseADSObject *named = id.isEmpty() ? nullptr : directory.FindById(id))
            names.append(named->Name);
    }
    return names;
}

/** The values as a result shows them; an empty text is no value either. */
QString listed(const QStringList &values)
{
    const bool none = values.isEmpty() || (values.size() == 1 && values.first().isEmpty());
    return none ? QStringLiteral("none") : values.join(QStringLiteral(", "));
}

/**
 * The permission lines allowed on the object to the principals named name:
 * an entry whose principal no longer resolves names no one. Nothing when no
 * entry is for such a principal.
 */
std::optional<QStringList> allowedTo(const Directory &directory, const TBaseADSObject &object, const QString &name)
{
    std::optional<QStringList> allowed;
    for (const auto &entry : object.AccessEntries) {
        const TBaseADSObject *principal = directory.FindById(entry->PrincipalId);
        if (!principal || !sameText(principal->Name, name))
            continue;
        if (!allowed)
            allowed.emplace();
        for (const QString &line : AccessGrant::AllowedLines(object, entry->PrincipalId)) {
            if (!allowed->contains(line))
                allowed->append(line);
        }
    }
    return allowed;
}

GoalResult passed(const QString &text)
{
    return {true, text};
}

GoalResult failed(const QString &text)
{
    return {false, text};
}

} // namespace

vantrel::GoalResults GoalEvaluator::judge(const vantrel::LabGoals &goals) const
{
    vantrel::GoalResults results;
    results.reserve(goals.size());
    for (const LabGoal &goal : goals)
        results.append(judge(goal));
    return results;
}

GoalResult GoalEvaluator::judge(const LabGoal &goal) const
{
    if (goal.kind == LabGoal::Kind::Unknown)
        return failed(QStringLiteral("The goal is of a kind this program does not know: \"%1\".").arg(goal.field));
    const ObjectClass *wanted = goal.className.isEmpty() ? nullptr : ObjectClasses::named(goal.className);
    if (!goal.className.isEmpty() && !wanted)
        return failed(QStringLiteral("The goal names the unknown class %1.").arg(goal.className));
    const TBaseADSObject *object = ObjectAtPath(m_directory.Root(), goal.path);
    const QString expectedKind = wanted ? wanted->typeName() : QStringLiteral("object");
    const QString expectedOne = wanted ? QStringLiteral("a ") + expectedKind : QStringLiteral("an object");

    if (goal.kind == LabGoal::Kind::Absent) {
        if (!object)
            return passed(QStringLiteral("Nothing is at %1.").arg(goal.path));
        return failed(QStringLiteral("%1 is still in %2; expected it gone.").arg(subject(*object), object->Parent->Name));
    }
    if (!object)
        return failed(QStringLiteral("Nothing is at %1; expected %2 there.").arg(goal.path, expectedOne));

    switch (goal.kind) {
    case LabGoal::Kind::Absent:
    case LabGoal::Kind::Unknown:
    case LabGoal::Kind::Exists:
        if (wanted && !wanted->admits(*object))
            return failed(QStringLiteral("%1 is a %2; expected %3.").arg(object->Name, object->TypeName, expectedOne));
        return passed(QStringLiteral("%1 is in %2.").arg(subject(*object), object->Parent->Name));
    case LabGoal::Kind::Count: {
        if (!wanted)
            return failed(QStringLiteral("The goal counts objects without naming their class."));
        const qsizetype count = std::count_if(object->Children.cbegin(), object->Children.cend(),
                                              [&](const TBaseADSObject *child) { return wanted->admits(*child); });
        const QString found = QStringLiteral("%1 holds %2 of type %3").arg(subject(*object)).arg(count).arg(expectedKind);
        if (QString::number(count) == goal.value.trimmed())
            return passed(found + u'.');
        return failed(found + QStringLiteral("; expected %1.").arg(goal.value));
    }
    case LabGoal::Kind::Grants: {
        const std::optional<QStringList> allowed = allowedTo(m_directory, *object, goal.value);
        const QString about = subject(*object) + QStringLiteral(": ") + goal.value;
        if (!allowed)
            return failed(QStringLiteral("%1 has no access entry; expected one that allows %2.").arg(about, goal.field));
        if (std::any_of(allowed->cbegin(), allowed->cend(), [&](const QString &line) { return sameText(line, goal.field); }))
            return passed(QStringLiteral("%1 is allowed %2.").arg(about, goal.field));
        return failed(QStringLiteral("%1 is allowed %2; expected also %3.").arg(about, listed(*allowed), goal.field));
    }
    case LabGoal::Kind::Withholds: {
        // A deleted principal's entries stay on the object, naming no one: deleting it undoes no delegation.
        if (m_directory.FindIdByName(goal.value).isEmpty())
            return failed(QStringLiteral("%1 is not in the directory; expected it kept, without %2 on %3.").arg(goal.value, goal.field, subject(*object)));
        const std::optional<QStringList> allowed = allowedTo(m_directory, *object, goal.value);
        const QString about = subject(*object) + QStringLiteral(": ") + goal.value;
        if (!allowed)
            return passed(QStringLiteral("%1 has no access entry.").arg(about));
        if (allowed->isEmpty())
            return passed(QStringLiteral("%1 is allowed nothing.").arg(about));
        if (std::none_of(allowed->cbegin(), allowed->cend(), [&](const QString &line) { return sameText(line, goal.field); }))
            return passed(QStringLiteral("%1 is allowed %2, not %3.").arg(about, listed(*allowed), goal.field));
        return failed(QStringLiteral("%1 is allowed %2; expected without %3.").arg(about, listed(*allowed), goal.field));
    }
    case LabGoal::Kind::Field:
    case LabGoal::Kind::Holds:
    case LabGoal::Kind::Lacks:
        break;
    }

    const ObjectField *field = ObjectFields::named(*object, goal.field);
    if (!field)
        return failed(QStringLiteral("%1 has no field %2.").arg(subject(*object), goal.field));
    const QStringList values = readable(m_directory, *object, *field);
    const QString about = subject(*object) + QStringLiteral(": ") + caption(*field);

    if (goal.kind == LabGoal::Kind::Field) {
        const QString value = listed(values);
        const bool same = field->kind == ObjectField::Kind::Flag ? (values.value(0) == QStringLiteral("yes")) == isSet(goal.value)
                                                                 : sameText(values.join(QStringLiteral(", ")), goal.value);
        if (same)
            return passed(QStringLiteral("%1 is %2.").arg(about, value));
        return failed(QStringLiteral("%1 is %2; expected %3.").arg(about, value, goal.value));
    }
    const bool holds = std::any_of(values.cbegin(), values.cend(), [&](const QString &v) { return sameText(v, goal.value); });
    // A list field's caption is a plural ("sites", "members").
    if (goal.kind == LabGoal::Kind::Holds) {
        if (holds)
            return passed(QStringLiteral("%1 include %2.").arg(about, goal.value));
        return failed(QStringLiteral("%1 are %2; expected also %3.").arg(about, listed(values), goal.value));
    }
    if (!holds)
        return passed(QStringLiteral("%1 do not include %2.").arg(about, goal.value));
    return failed(QStringLiteral("%1 are %2; expected without %3.").arg(about, listed(values), goal.value));
}

} // namespace adsconsole
