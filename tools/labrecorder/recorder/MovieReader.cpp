#include "recorder/MovieReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace labrecorder {

namespace {

/** A frame's picture name, which must stay inside the movie's folder as the player's does. */
bool isInsideFolder(const QString &image)
{
    return !image.isEmpty() && QDir::isRelativePath(image) && !image.contains(u':')
        && !image.split(u'/').contains(QStringLiteral(".."));
}

} // namespace

std::optional<MovieReader::Movie> MovieReader::read(const QString &manifestFile, QString *error)
{
    QFile file(manifestFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(manifestFile, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parsed;
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll(), &parsed).object();
    if (parsed.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: %2 at %3").arg(manifestFile, parsed.errorString()).arg(parsed.offset);
        return std::nullopt;
    }
    Movie movie{manifest.value("title").toString(), manifest.value("mode").toString(), {}};
    const QSize size(manifest.value("width").toInt(), manifest.value("height").toInt());
    const QJsonArray frames = manifest.value("frames").toArray();
    if (manifest.value("format").toString() != u"vantrel-movie" || manifest.value("version").toInt() != 1
        || (movie.mode != u"demonstration" && movie.mode != u"guided") || size.isEmpty() || frames.isEmpty()) {
        *error = QStringLiteral("%1 is no movie of version 1 with frames").arg(manifestFile);
        return std::nullopt;
    }

    const QString folder = QFileInfo(manifestFile).path() + u'/';
    QHash<QString, QImage> pictures;
    for (qsizetype number = 0; number < frames.size(); ++number) {
        const QJsonObject entry = frames[number].toObject();
        const QString image = entry.value("image").toString();
        const auto failed = [&](const QString &why) {
            *error = QStringLiteral("%1, frame %2: %3").arg(manifestFile).arg(number + 1).arg(why);
            return std::nullopt;
        };
        if (!isInsideFolder(image))
            return failed(QStringLiteral("no picture inside the movie's folder"));
        if (!pictures.contains(image)) {
            QImageReader reader(folder + image);
            QImage picture = reader.read();
            if (picture.isNull())
                return failed(QStringLiteral("%1 cannot be decoded: %2").arg(image, reader.errorString()));
            pictures.insert(image, picture);
        }
        MovieFrame frame;
        frame.picture = pictures.value(image);
        if (frame.picture.size() != size)
            return failed(QStringLiteral("%1 is not of the movie's size").arg(image));
        frame.caption = entry.value("caption").toString();
        frame.durationMs = entry.value("duration").toInt();
        if (frame.durationMs <= 0)
            return failed(QStringLiteral("no duration"));
        if (entry.contains("pointer")) {
            const QJsonArray at = entry.value("pointer").toArray();
            frame.pointer = QPoint(at.at(0).toInt(-1), at.at(1).toInt(-1));
            if (at.size() != 2 || !QRect(QPoint(), size).contains(*frame.pointer))
                return failed(QStringLiteral("the pointer is outside the picture"));
        }
        frame.click = entry.value("click").toBool();
        frame.keys = entry.value("keys").toString();
        movie.frames.append(std::move(frame));
    }
    return movie;
}

} // namespace labrecorder
