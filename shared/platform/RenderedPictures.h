#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vantrel {

// Pictures that the build rendered from SVG into PNG files at half, once and
// twice their own size (see vantrel_add_rendered_pictures). A resource path
// names a picture without its ending (":/desktop/run"). Drawing them needs no
// SVG renderer, which would cost a program's start several milliseconds.

/**
 * The picture as an icon of its three renderings, each read the first time
 * it is drawn: a window draws most icons at one size only. With
 * whenSelected, that picture's renderings show while the icon's item is
 * selected. A null icon when the picture is not there.
 */
QIcon RenderedIcon(const QString &resourcePath, const QString &whenSelected = {});

/**
 * The picture drawn size across on screen: only the smallest rendering that
 * covers size at the screen's pixel ratio is read, scaled down when larger.
 * A null pixmap when the picture is not there.
 */
QPixmap RenderedPixmap(const QString &resourcePath, QSize size);

} // namespace vantrel
