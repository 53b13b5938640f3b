#pragma once

#include <QString>
#include <QTabWidget>
#include <QWidget>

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
