#pragma once

#include <QAccessible>
#include <QWidget>

namespace vantrel {

/** The name assistive technology reads for a control. */
inline QString ReadAloud(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

/** True when assistive technology is told that caption labels the control. */
inline bool LabelledBy(QWidget *control, QWidget *caption)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return false;
    const auto relations = face->relations(QAccessible::Label);
    return std::any_of(relations.cbegin(), relations.cend(),
                       [caption](const auto &relation) { return relation.first->object() == caption; });
}

} // namespace vantrel
