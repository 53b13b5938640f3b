// Saves two versions of a large note into the notes store given, alternately,
// until killed: the notes store test kills it in the middle of a save.
#include "notes/NoteSession.h"
#include "notes/NotesStore.h"

#include <QCoreApplication>

#include <cstdio>

using namespace labnavigator;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QString notesFile = QString::fromLocal8Bit(argv[1]);
    const QString versions[]{QString(400000, u'a'), QString(600000, u'b')};
    for (int round = 0;; ++round) {
        NoteSession session{NotesStore(notesFile)};
        QString error;
        if (!session.LoadNote(QStringLiteral("lab"), &error) || !session.commit(versions[round % 2], &error))
            return 1;
        std::printf("saved\n");
        std::fflush(stdout);
    }
}
