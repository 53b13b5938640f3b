#pragma once

#include "model/Directory.h"
#include "pickers/TMatchingItems.h"
#include "support/ModalSteps.h"
#include "support/PickerFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace adsconsole {

const QString firstDomain = QStringLiteral("quendal.local");

/** An object of the first seeded domain, by its path below the domain. */
inline TBaseADSObject *DomainObject(const Directory &directory, const QStringList &below)
{
    return ObjectAt(directory, QStringList{QStringLiteral("Active Directory Users and Computers"), firstDomain} + below);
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
