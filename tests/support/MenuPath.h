#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <algorithm>

namespace vantrel {

/** The entry reached through a path of captions from a menu, or nullptr. */
inline QAction *findEntry(QMenu *menu, const QStringList &path)
{
    QAction *found = nullptr;
    for (const QString &caption : path) {
        if (!menu)
            return nullptr;
        const QList<QAction *> actions = menu->actions();
        const auto it = std::find_if(actions.cbegin(), actions.cend(), [&](QAction *a) { return a->text() == caption; });
        if (it == actions.cend())
            return nullptr;
        found = *it;
        menu = found->menu();
    }
    return found;
}

} // namespace vantrel
