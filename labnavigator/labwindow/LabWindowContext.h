#pragma once

#include "platform/SettingsStore.h"

#include <QString>

#include <functional>

namespace labnavigator {

class TProgressDlg;
class TSolutionDlg;

/** What the lab window gets from the program: its folder, its settings, the report window, the lab list's refresh. */
struct LabWindowContext
{
    /** The program folder, with a trailing separator. */
    QString appDir;
    vantrel::SettingsStore settings;
    TProgressDlg *progressDlg = nullptr;
    /** Plays the demonstrations and the guided simulations. */
    TSolutionDlg *solutionDlg = nullptr;
    /** Sets the lab list's marks from the notes store again. */
    std::function<void()> refreshLabMarks;
};

} // namespace labnavigator
