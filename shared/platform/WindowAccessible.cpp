/*
 * Keeps a process-wide set of class names and an accessibility factory that consults it. For a
 * widget of a listed class that is a window, the factory builds a QAccessibleWidget with the
 * window role. For anything else it returns null, so Qt uses its usual interface.
 */
#include "platform/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
#include <QString>
#include <QWidget>

namespace vantrel {

namespace {

QSet<QString> &windowClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (!windowClasses().contains(className) || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (!widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void AnnounceAsWindow(const QMetaObject &windowClass)
{
    // The static's initializer installs the factory once, the first time any class announces
    // itself.
    static const bool installed = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(installed);
    windowClasses().insert(QString::fromLatin1(windowClass.className()));
}

} // namespace vantrel
