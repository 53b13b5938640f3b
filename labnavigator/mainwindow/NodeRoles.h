#pragma once

#include <Qt>

namespace labnavigator {

/** The data a subject-tree or lab-list node carries beside its text. */
namespace NodeRoles {
/** The record (TCourse*, TTopic* or TLab*), as quintptr. */
inline constexpr int Record = Qt::UserRole;
/** NodeKind of the record. */
inline constexpr int Kind = Qt::UserRole + 1;
/** The record's Enabled; false draws the node grey. */
inline constexpr int Enabled = Qt::UserRole + 2;
/** The node's index in its picture list. */
inline constexpr int ImageIndex = Qt::UserRole + 3;
/** A lab node's state mark (1 unread, 2 partly done, 3 completed). */
inline constexpr int StateMark = Qt::UserRole + 4;
/** A lab node's "Checked" mark: the learner's last check of the work passed every goal. */
inline constexpr int Checked = Qt::UserRole + 5;
} // namespace NodeRoles

enum class NodeKind { Course, Topic, Lab };

} // namespace labnavigator
