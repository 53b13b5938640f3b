#pragma once

#include <QString>

namespace vantrel {

/**
 * The learner's own data folder: what a learner's work produces (notes and
 * marks, generated pages, saved lab states) lives here, never in the program
 * folder, which an install makes read-only.
 */
namespace LearnerData {

/**
 * The folder, "$XDG_DATA_HOME/vantrel-lab" (or the platform's equivalent),
 * without a trailing "/". It is not created here.
 */
QString folder();

/** The absolute path of a file under folder(), for a relative path with "/". */
QString path(const QString &relativePath);

/**
 * The name of a lab's file in the lab state format: "<lab id>.labstate", the
 * id percent-encoded so that it can name only a file of the folder it is in.
 */
QString labStateFileName(const QString &labId);

/** Where the console keeps a lab's saved directory: "labstates/" and labStateFileName(). */
QString labStateFile(const QString &labId);

} // namespace LearnerData

} // namespace vantrel
