#pragma once

// What the console's tests share: a test environment, the seeded directory and
// paths into it, controls by name, lists, property-sheet tabs, and answers to
// the object pickers.

#include "model/Directory.h"
#include "model/DirectorySeeder.h"
#include "pickers/TMatchingItems.h"
#include "support/ModalSteps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

namespace adsconsole {

/** A private, empty settings folder and a fixed locale for the tests of one program. */
inline void useTestEnvironment(const QTemporaryDir &home)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QLocale::setDefault(QLocale::c());
}

/** The seeded directory every start of the console builds. */
inline std::unique_ptr<Directory> SeededDirectory()
{
    auto directory = std::make_unique<Directory>();
    SeedDirectory(*directory, SeedPasswords{});
    return directory;
}

/** The object at a path of names from the directory's root, or nullptr. */
inline TBaseADSObject *objectAt(const Directory &directory, const QStringList &names)
{
    TBaseADSObject *object = directory.Root();
    for (const QString &name : names) {
        const auto it = std::find_if(object->Children.cbegin(), object->Children.cend(),
                                     [&](const TBaseADSObject *child) { return child->Name == name; });
        if (it == object->Children.cend())
            return nullptr;
        object = *it;
    }
    return object;
}

/** The path below the Sites and Services root. */
inline TBaseADSObject *sitesObject(const Directory &directory, QStringList names)
{
    names.prepend(QStringLiteral("Active Directory Sites and Services"));
    return objectAt(directory, names);
}

const QString firstDomain = QStringLiteral("quendal.local");

/** An object of the first seeded domain, by its path below the domain. */
inline TBaseADSObject *DomainObject(const Directory &directory, const QStringList &below)
{
    return objectAt(directory, QStringList{QStringLiteral("Active Directory Users and Computers"), firstDomain} + below);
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

/** Shows the page of a property sheet under the tab captioned caption, building it; nullptr when there is none. */
inline QWidget *showTab(QWidget *sheet, const QString &caption)
{
    auto *pages = sheet->findChild<QTabWidget *>(QStringLiteral("PageControl"));
    for (int i = 0; pages && i < pages->count(); ++i) {
        if (pages->tabText(i) == caption) {
            pages->setCurrentIndex(i);
            return pages->widget(i);
        }
    }
    return nullptr;
}

/** Answers the next multi-object picker by typing names (";"-separated) and pressing OK. */
inline void PickNames(const QString &names)
{
    vantrel::onNextModal([names](QWidget *picker) {
        Control<QPlainTextEdit>(picker, "memNames")->setPlainText(names);
        Click(Control<QPushButton>(picker, "btnOk"));
    });
}

/** As PickNames, choosing the row named choice where the typed name matches several objects. */
inline void PickNamesChoosing(const QString &names, const QString &choice)
{
    vantrel::onNextModal([names, choice](QWidget *picker) {
        QTimer::singleShot(0, qApp, [choice] {
            QVERIFY(vantrel::actOnModal<TMatchingItems>([choice](TMatchingItems *matches) {
                QVERIFY(SelectRow(Control<QTreeWidget>(matches, "lvMatches"), choice));
                Click(Control<QPushButton>(matches, "btnOk"));
            }));
        });
        Control<QPlainTextEdit>(picker, "memNames")->setPlainText(names);
        Click(Control<QPushButton>(picker, "btnOk"));
    });
}

/** Answers the next modal window by choosing the row named name in its list and pressing its OK. */
inline void PickRowIn(const char *list, const QString &name)
{
    vantrel::onNextModal([list, name](QWidget *window) {
        QVERIFY(SelectRow(Control<QTreeWidget>(window, list), name));
        QPushButton *ok = Control<QPushButton>(window, "btnOk");
        Click(ok ? ok : Control<QPushButton>(window, "btnOK"));
    });
}

/** Answers the next single-object picker by choosing the row named name and pressing OK. */
inline void PickRow(const QString &name)
{
    PickRowIn("lvCandidates", name);
}

} // namespace adsconsole
