#include "automation/SimProgramStart.h"
#include "console/ConsoleServer.h"

int main(int argc, char *argv[])
{
    const vantrel::SimProgramStart start(vantrel::SimClasses::adsConsole(), "adsconsole");
    return start.run(argc, argv, [](vantrel::SimServerModule &automation) {
        return std::make_unique<adsconsole::ConsoleServer>(automation);
    });
}
