#pragma once

#include <QString>

class QWidget;

namespace labnavigator {

class BrowserView;

/**
 * A new browser in parent, loading the browser module on first use from the
 * module folder. Nullptr with *error when the module is missing, broken or
 * built for another version of the browser interface.
 */
BrowserView *CreateBrowserView(QWidget *parent, QString *error);

/**
 * Whether the program has an embedded browser: its browser module lies in
 * the module folder and the browser engine's helper program is installed.
 * Only the files are looked at, since loading the engine costs more than the
 * rest of the start; a browser that then fails to load says so where a window
 * first shows a page.
 */
bool BrowserInstalled();

/** Where the browser module lies: the program's folder unless set (tests run from elsewhere). */
void SetBrowserModuleFolder(const QString &folder);

} // namespace labnavigator
