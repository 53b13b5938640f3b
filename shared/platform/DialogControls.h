#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace vantrel {

/**
 * Makes value a label that shows a value under the caption label: its text
 * is shown as plain text, never as markup (values come from the learner or
 * a file), assistive technology reads that text itself (no accessible name
 * replaces it), and caption becomes its buddy, so the caption is announced
 * as the value's label. Both labels must have the same parent.
 */
void ShowAsValue(QLabel *caption, QLabel *value);

/** A caption as it is read aloud: accelerator marks gone, "&&" read as one "&". */
QString SpokenText(const QString &caption);

/** Hides what is typed in the edit, showing every character as "*". */
void MaskWithAsterisks(QLineEdit *edit);

} // namespace vantrel
