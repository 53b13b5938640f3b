#pragma once

#include <QString>

namespace labnavigator {

/**
 * text as a script's string literal (in double quotes, as JSON writes it), so
 * that no character of it can end the string and run as script.
 */
QString ScriptStringLiteral(const QString &text);

} // namespace labnavigator
