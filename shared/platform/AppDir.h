#pragma once

#include <QString>

namespace vantrel {

/**
 * The program folder and the resolver of paths relative to it.
 *
 * Relative paths may use "/" or "\" and are matched component by component
 * without regard to case, so "UserDATA\\Notes.xml" finds "USERDATA/notes.xml".
 */
namespace AppDir {

/** The folder of the running executable, with a trailing "/". */
QString path();

/**
 * The absolute path that a relative path names under base (AppDir::path() by
 * default). Each existing component is matched ignoring case (an exact match
 * wins); from the first component that does not exist on, the rest is kept as
 * written, so the result also names files still to be created.
 */
QString resolve(const QString &relativePath, const QString &base = path());

} // namespace AppDir

} // namespace vantrel
