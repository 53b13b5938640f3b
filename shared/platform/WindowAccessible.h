#pragma once

#include <QMetaObject>

namespace vantrel {

/**
 * Announces every top-level widget of this class to assistive technology as
 * a window with its title, so a screen reader says that it opened and what it
 * is called; a plain top-level QWidget is otherwise announced as a filler.
 * Call it from the class's constructor; repeated calls cost a set look-up.
 */
void AnnounceAsWindow(const QMetaObject &windowClass);

} // namespace vantrel
