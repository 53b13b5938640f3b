#pragma once

#include <QByteArray>
#include <QString>

namespace adsconsole {

class Directory;

/**
 * A directory as a learner left it, saved for one lab: binary (ByteWriter)
 * holding a mark, the format's version, the lab's id, its number of objects and the
 * whole tree in pre-order, with every object's class, identity, the fields
 * that differ from a new object of its class (by name, as texts), its
 * security lines, a user's certificates and its number of children.
 * References between objects keep their ids, so a read-back directory
 * resolves them as before. A user's password is not saved.
 */
namespace DirectoryFile {

/**
 * The version this program writes; it reads this one and older ones.
 * Version 2 made the inter-site transports ("IP", "SMTP") a class of their
 * own and added "NTDS Site Settings"; a version 1 transport is read as one.
 */
inline constexpr int Version = 2;

/** Why a saved directory was not read. */
enum class Problem {
    None,
    Unreadable, ///< not a saved directory, or damaged
    Newer,      ///< written by a newer version of the program
    OtherLab,   ///< saved for another lab
};

QByteArray write(const Directory &directory, const QString &labId);

/**
 * Reads a saved directory of the lab under into's root, which has no
 * children (see DetachTree). On a problem into holds part of it and
 * *error says why.
 */
Problem read(const QByteArray &bytes, const QString &labId, Directory &into, QString *error);

/**
 * Takes every object off the root, as deleting them would: they stay owned
 * by the directory, so any pointer to them stays valid, and the root is
 * ready for another tree.
 */
void DetachTree(Directory &directory);

} // namespace DirectoryFile

} // namespace adsconsole
