#pragma once

#include <QStringList>

namespace vantrel {

/** How a server program was started, read from its command line. */
enum class SimStartMode {
    Interactive, ///< none of the switches: started by a person
    Automation,  ///< "AUTOMATION" or "EMBEDDING": started by the bus for a client
    Register,    ///< "REGSERVER": register the class and end
    Unregister   ///< "UNREGSERVER": remove the registration and end
};

/**
 * The start mode named by the switches in arguments (the program name
 * excluded). A switch is written after "/" or "-" in any letter case;
 * "UNREGSERVER" outranks "REGSERVER", which outranks the automation switches.
 */
SimStartMode SimStartModeFromArguments(const QStringList &arguments);

/** The same, read from main()'s argument vector before any application object exists. */
SimStartMode SimStartModeFromArguments(int argc, char **argv);

} // namespace vantrel
