#pragma once

#include <QString>

namespace labnavigator {

/** The program's file version as four numbers joined by full stops ("1.0.0.0"). */
QString ProgramVersion();

/** The maker's notice, two lines, as the splash and the about box show it. */
QString MakersNotice();

} // namespace labnavigator
