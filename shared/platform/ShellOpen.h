#pragma once

#include <QString>

namespace vantrel {

/**
 * Opening a file as the desktop shell does, without waiting for it. A
 * program is started with its parameters as an argument list, never through
 * a shell command line, so nothing in them can change what runs; a document
 * opens in the user's default application for it. There are no verbs here:
 * every file is opened.
 */
namespace ShellOpen {

/**
 * Opens file with parameters (split like a command line, quotes kept
 * together) in folder. A relative file is looked for in folder (names
 * matched without regard to case), then on the search path. False when it
 * was not found or could not be started.
 */
bool open(const QString &file, const QString &parameters, const QString &folder);

} // namespace ShellOpen

} // namespace vantrel
