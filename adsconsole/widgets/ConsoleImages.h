#pragma once

#include <QIcon>
#include <QString>

namespace adsconsole {

/**
 * The console's image lists: the pictures of directory objects at the image
 * indices the model uses (0 to 22), and the toolbar pictures. Every picture is
 * one of the project's SVG files, drawn on a 16-unit grid and rendered by the
 * build at 8, 16 and 32 pixels, so it is crisp in the small (16) and large
 * (32) lists and the console loads no SVG renderer.
 *
 * Each icon is made once for the whole run and shared by every view item, so
 * filling a view with thousands of items reads no picture at all; a rendering
 * is read the first time it is drawn, so the small lists never read the large
 * pictures.
 */
namespace ConsoleImages {

/** The number of indices of the object image lists. */
constexpr int Count = 23;
constexpr int SmallSize = 16;
constexpr int LargeSize = 32;

/**
 * The object picture at an image index, for both sizes; an index out of range
 * gives the container picture. With a selected image index the icon shows that
 * picture while its item is selected (a tree node's SelectedImageIndex).
 */
QIcon objectIcon(int imageIndex, int selectedImageIndex = -1);

/** A toolbar picture by its file name without extension, such as "properties". */
QIcon toolIcon(const QString &name);

/** A picture of its own by its file name without extension ("grouppolicy", "checkmark", "settings-owner"). */
QIcon picture(const QString &name);

/**
 * The Group Policy windows' image list: the object pictures, except that 11
 * is the Group Policy object (no contact is ever listed there).
 */
QIcon groupPolicyListIcon(int imageIndex);
constexpr int GroupPolicyImage = 11;

/** The resource path of the renderings behind an image index, without "@<scale>x.png". */
QString objectImagePath(int imageIndex);

} // namespace ConsoleImages

} // namespace adsconsole
