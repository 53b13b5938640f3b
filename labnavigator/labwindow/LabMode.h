#pragma once

namespace labnavigator {

/** Which page of a lab the lab window shows: the exercise, or the challenge, in which a guided lab is done alone. */
enum class LabMode { Exercise, Challenge };

} // namespace labnavigator
