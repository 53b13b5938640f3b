#pragma once

#include <QList>
#include <QWidget>

namespace vantrel {

/** The one child of type T in window, hidden; nullptr when there is none, more than one, or it shows. */
template <typename T>
T *OnlyHiddenChild(QWidget *window)
{
    const QList<T *> found = window->findChildren<T *>();
    return found.size() == 1 && !found.front()->isVisible() ? found.front() : nullptr;
}

} // namespace vantrel
