#pragma once

#include <QDir>
#include <QFile>
#include <QString>

/**
 * Writes a program folder with a generated catalogue of courses x topics x
 * labs labs, a notes entry for every lab (alternating marks and a short
 * note), and the shipped report template, for the navigator's benchmarks.
 */
inline bool WriteGeneratedCourse(const QString &folder, int courses, int topics, int labs, const QString &shippedContent)
{
    QDir(folder).mkpath(QStringLiteral("UserDATA"));
    QString catalogue = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vantrel>\n<courses>\n");
    QString resources = QStringLiteral("<resources>\n");
    QString notes = QStringLiteral("<?xml version=\"1.0\"?>\n<root>\n");
    int number = 0;
    for (int c = 0; c < courses; ++c) {
        catalogue += QStringLiteral("<course><title>Subject %1</title><information>About subject %1</information>\n").arg(c + 1);
        for (int t = 0; t < topics; ++t) {
            catalogue += QStringLiteral("<topic><title>Topic %1.%2</title>\n").arg(c + 1).arg(t + 1);
            for (int l = 0; l < labs; ++l, ++number) {
                const QString id = QStringLiteral("lab%1").arg(number);
                catalogue += QStringLiteral("<lab id=\"%1\"/>\n").arg(id);
                resources += QStringLiteral("<resource id=\"%1\"><title>Lab number %2</title><href>labs/%1.htm</href>"
                                            "<simref type=\"%3\"><start>sims/desktop.exe</start></simref></resource>\n")
                                 .arg(id).arg(number + 1).arg(number % 5 == 0 ? "director" : "simulation");
                notes += QStringLiteral("<annotation id=\"%1\" simcomplete=\"%2\" solcomplete=\"%3\"><![CDATA[Note on %1]]></annotation>\n")
                             .arg(id, number % 2 ? "true" : "false", number % 3 ? "true" : "false");
            }
            catalogue += QStringLiteral("</topic>\n");
        }
        catalogue += QStringLiteral("</course>\n");
    }
    catalogue += QStringLiteral("</courses>\n") + resources + QStringLiteral("</resources>\n</vantrel>\n");
    notes += QStringLiteral("</root>\n");

    const auto write = [&](const QString &name, const QString &text) {
        QFile file(folder + u'/' + name);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    };
    const QString shippedTemplate = shippedContent + QStringLiteral("/UserDATA/PROGRESSREPORTTEMPLATE.HTM");
    QFile::remove(folder + QStringLiteral("/UserDATA/PROGRESSREPORTTEMPLATE.HTM"));
    return write(QStringLiteral("vantrel.xml"), catalogue) && write(QStringLiteral("UserDATA/VantrelUserNotes.xml"), notes)
        && QFile::copy(shippedTemplate, folder + QStringLiteral("/UserDATA/PROGRESSREPORTTEMPLATE.HTM"));
}
