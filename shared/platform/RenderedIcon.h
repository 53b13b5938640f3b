#pragma once

#include <QIcon>
#include <QString>

namespace vantrel {

/**
 * A picture that the build rendered from SVG into PNG files at three sizes
 * (see vantrel_add_rendered_pictures), as an icon holding all three:
 * resourcePath names it without its ending (":/desktop/run"). Drawing it
 * needs no SVG renderer, which would cost a program's start several
 * milliseconds. A null icon when the picture is not there.
 */
QIcon RenderedIcon(const QString &resourcePath);

} // namespace vantrel
