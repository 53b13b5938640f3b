#include "sheets/UserTextBinding.h"

#include "model/TADSUser.h"
#include "sheets/SheetPage.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace adsconsole {

void UserTextBinding::bind(SheetPage *page, QLineEdit *box, Field field, Edits edits)
{
    m_lines.emplace_back(box, field);
    if (edits == Edits::EnableApply)
        QObject::connect(box, &QLineEdit::textChanged, page, &SheetPage::changed);
}

void UserTextBinding::bind(SheetPage *page, QPlainTextEdit *box, Field field, Edits edits)
{
    m_texts.emplace_back(box, field);
    if (edits == Edits::EnableApply)
        QObject::connect(box, &QPlainTextEdit::textChanged, page, &SheetPage::changed);
}

void UserTextBinding::load(const TADSUser &user) const
{
    for (const auto &[box, field] : m_lines)
        box->setText(user.*field);
    for (const auto &[box, field] : m_texts)
        box->setPlainText(user.*field);
}

void UserTextBinding::save(TADSUser &user) const
{
    for (const auto &[box, field] : m_lines)
        user.*field = box->text();
    for (const auto &[box, field] : m_texts)
        user.*field = box->toPlainText();
}

} // namespace adsconsole
