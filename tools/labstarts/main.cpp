// Prepares the starts of the labs whose catalogue entries name a setup script,
// each run on the real console offscreen, for the program folder:
//   labstarts <catalogue> <course source folder> <starts folder>
#include "catalog/Catalogue.h"
#include "platform/ClassicLook.h"
#include "starts/StartStateMaker.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: labstarts <catalogue> <course source folder> <starts folder>\n");
        return 2;
    }
    labnavigator::Catalogue catalogue;
    if (!catalogue.LoadLabs(arguments[1])) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[1]), qPrintable(catalogue.errorText()));
        return 1;
    }
    // The same console as the course test's and the recorder's.
    vantrel::ApplyClassicLook(application);
    QString error;
    if (!labstarts::StartStateMaker(arguments[2], arguments[3]).make(catalogue, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
