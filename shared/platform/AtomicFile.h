#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

/**
 * Replaces a file whole: the bytes go to a new file beside it, reach the
 * disk, and only then does it take the old one's name, in one step. A
 * crash, a kill, a power cut or a full disk leaves the previous file as it
 * was.
 */
namespace AtomicFile {

/** False with *error (the file's name and the reason) when the file could not be replaced. */
bool replace(const QString &filePath, const QByteArray &bytes, QString *error);

} // namespace AtomicFile

} // namespace vantrel
