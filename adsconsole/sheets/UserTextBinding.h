#pragma once

#include <QString>

#include <utility>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace adsconsole {

class SheetPage;
class TADSUser;

/**
 * Boxes of a user page each bound to one text field of the user: one table
 * serves loading, saving and the changed() signal of the page, so a page
 * lists each box once.
 */
class UserTextBinding
{
public:
    using Field = QString TADSUser::*;
    /** Whether typing in a box emits the page's changed() (and so enables Apply). */
    enum class Edits { EnableApply, Quiet };

    /** Binds a one-line or multi-line box. */
    void bind(SheetPage *page, QLineEdit *box, Field field, Edits edits = Edits::EnableApply);
    void bind(SheetPage *page, QPlainTextEdit *box, Field field, Edits edits = Edits::EnableApply);

    void load(const TADSUser &user) const;
    void save(TADSUser &user) const;

private:
    std::vector<std::pair<QLineEdit *, Field>> m_lines;
    std::vector<std::pair<QPlainTextEdit *, Field>> m_texts;
};

} // namespace adsconsole
