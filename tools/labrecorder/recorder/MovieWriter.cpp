#include "recorder/MovieWriter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace labrecorder {

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace

MovieWriter::MovieWriter(QString folder, QString name)
    : m_folder(std::move(folder))
    , m_name(std::move(name))
{
}

QString MovieWriter::demonstrationFile() const
{
    return m_folder + u'/' + m_name + QStringLiteral(".vmovie");
}

QString MovieWriter::guidedFile() const
{
    return m_folder + u'/' + m_name + QStringLiteral("-guided.vmovie");
}

bool MovieWriter::write(const QString &title, const QList<MovieFrame> &frames, QString *error) const
{
    if (frames.isEmpty()) {
        *error = QStringLiteral("the movie has no frames");
        return false;
    }
    const QString framesFolder = m_name + QStringLiteral(".frames");
    QDir pictures(m_folder + u'/' + framesFolder);
    // Pictures of an older filming must not linger beside the new ones.
    if ((pictures.exists() && !pictures.removeRecursively()) || !QDir().mkpath(pictures.path())) {
        *error = QStringLiteral("cannot make %1").arg(pictures.path());
        return false;
    }

    QJsonArray entries;
    QString image;
    int pictureCount = 0;
    const QImage *previous = nullptr;
    for (const MovieFrame &frame : frames) {
        if (!previous || *previous != frame.picture) {
            image = QStringLiteral("%1/%2.png").arg(framesFolder).arg(++pictureCount, 4, 10, QLatin1Char('0'));
            if (!frame.picture.save(m_folder + u'/' + image, "PNG", 80)) {
                *error = QStringLiteral("cannot write %1").arg(image);
                return false;
            }
        }
        previous = &frame.picture;
        QJsonObject entry{{"image", image}, {"caption", frame.caption}, {"duration", frame.durationMs}};
        if (frame.pointer)
            entry.insert("pointer", QJsonArray{frame.pointer->x(), frame.pointer->y()});
        if (frame.click)
            entry.insert("click", true);
        if (!frame.keys.isEmpty())
            entry.insert("keys", frame.keys);
        entries.append(entry);
    }

    QJsonObject manifest{{"format", "vantrel-movie"},
                         {"version", 1},
                         {"title", title},
                         {"width", frames.first().picture.width()},
                         {"height", frames.first().picture.height()},
                         {"frames", entries}};
    manifest.insert("mode", "demonstration");
    if (!writeFile(demonstrationFile(), QJsonDocument(manifest).toJson(QJsonDocument::Compact), error))
        return false;
    manifest.insert("mode", "guided");
    return writeFile(guidedFile(), QJsonDocument(manifest).toJson(QJsonDocument::Compact), error);
}

} // namespace labrecorder
