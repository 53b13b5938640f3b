#pragma once

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

namespace labnavigator {

/**
 * The learner-facing text of a failed load: the context, the parser's reason,
 * the offending source line, line and column (1-based) and the parser's error
 * code. Without parse information (the file could not be read) only the
 * context and the first sentence.
 */
QString ReportXmlParseError(const pugi::xml_parse_result &result, const QByteArray &source, const QString &context);

/** The short form, for a file that could not be read at all. */
QString ReportXmlParseError(const QString &context);

} // namespace labnavigator
