#pragma once

#include <QStringView>

namespace adsconsole {

class TBaseADSObject;

/**
 * The object at a path of names below top, joined by "/" and compared
 * without regard to case, as lab goals and step scripts write them. A name
 * may itself hold "/" (a subnet's "10.1.0.0/16"), so each child whose name
 * begins the rest is tried. nullptr when the path names nothing.
 */
TBaseADSObject *ObjectAtPath(const TBaseADSObject *top, QStringView path);

} // namespace adsconsole
