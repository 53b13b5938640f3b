#pragma once

#include "model/Directory.h"
#include "model/DirectorySeeder.h"

#include <QAbstractButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

namespace adsconsole {

/** The seeded directory every start of the console builds. */
inline std::unique_ptr<Directory> SeededDirectory()
{
    auto directory = std::make_unique<Directory>();
    SeedDirectory(*directory, SeedPasswords{});
    return directory;
}

/** The object at a path of names below the root, or nullptr. */
inline TBaseADSObject *ObjectAt(const Directory &directory, const QStringList &names)
{
    TBaseADSObject *object = directory.Root();
    for (const QString &name : names) {
        TBaseADSObject *next = nullptr;
        for (TBaseADSObject *child : std::as_const(object->Children)) {
            if (child->Name == name) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        object = next;
    }
    return object;
}

/** A child control by object name; fails the lookup loudly in the caller's QVERIFY. */
template<class T>
T *Control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

/** The texts of one column of a list, top to bottom. */
inline QStringList ColumnTexts(const QTreeWidget *list, int column = 0)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(column));
    return texts;
}

/** Selects the first row whose column 0 reads text (and, when given, column 1 reads folder). */
inline bool SelectRow(QTreeWidget *list, const QString &text, const QString &folder = {})
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list->topLevelItem(i);
        if (row->text(0) == text && (folder.isEmpty() || row->text(1) == folder)) {
            list->setCurrentItem(row);
            row->setSelected(true);
            return true;
        }
    }
    return false;
}

inline void Click(QAbstractButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace adsconsole
