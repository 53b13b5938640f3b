#include "catalog/XmlParseError.h"

#include <algorithm>

namespace labnavigator {

namespace {
const QString Separator = QStringLiteral(".   ");
}

QString ReportXmlParseError(const QString &context)
{
    return context + QStringLiteral(" : Unable to parse Castellan DIO XML Payload");
}

QString ReportXmlParseError(const pugi::xml_parse_result &result, const QByteArray &source, const QString &context)
{
    const qsizetype offset = std::clamp<qsizetype>(result.offset, 0, source.size());
    const qsizetype lineStart = offset == 0 ? 0 : source.lastIndexOf('\n', offset - 1) + 1;
    qsizetype lineEnd = source.indexOf('\n', offset);
    if (lineEnd < 0)
        lineEnd = source.size();
    const qsizetype line = source.first(offset).count('\n') + 1;
    // Columns count characters, not UTF-8 bytes.
    const qsizetype column = QString::fromUtf8(source.mid(lineStart, offset - lineStart)).size() + 1;
    QString sourceText = QString::fromUtf8(source.mid(lineStart, lineEnd - lineStart));
    if (sourceText.endsWith(u'\r'))
        sourceText.chop(1);

    return context + QStringLiteral(" : Unable to parse Castellan DIO XML Payload :")
        + QStringLiteral("Reason : ") + QString::fromUtf8(result.description()) + Separator
        + QStringLiteral("Source Text : ") + sourceText + Separator
        + QStringLiteral("Line : ") + QString::number(line) + Separator
        + QStringLiteral("Column : ") + QString::number(column) + Separator
        + QStringLiteral("ErrorCode : ") + QString::number(int(result.status));
}

} // namespace labnavigator
