#pragma once

#include "sheets/SheetPage.h"
#include "widgets/ConsoleImages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <functional>
#include <type_traits>
#include <vector>

namespace adsconsole {

/** Whether the learner's edits of a bound control emit the page's changed() (and so enable Apply). */
enum class Edits { EnableApply, Quiet };

/**
 * The controls of a sheet page, each bound to one field of the object the
 * page edits: one table serves loading, saving and the page's changed()
 * signal, so a page names each control once, with its field.
 *
 * Kinds of binding: text (a one-line or multi-line box, or the text of an
 * editable combo box), check (a check box, a check list entry, or a radio
 * button whose choice is a flag of its own), either (two radio buttons over
 * one flag), choice (the index of a drop-down list, -1 for none), entry (an
 * editable list whose stored text selects the entry equal to it ignoring
 * case; other text shows an empty box; the box's text is saved), oneOf
 * (likewise, but only an entry is ever saved), number (a spin box), date (a
 * date picker over a time whose time of day stays), value (read-only:
 * shown on loading, never saved), the object's name (likewise) and its
 * picture.
 *
 * Check boxes, numbers and oneOf may bind a field of a class derived from
 * the page's, and leave objects of other classes alone.
 *
 * Text boxes, numbers and dates notify on every change of their content, the other
 * kinds only on the learner's own clicks and choices.
 */
template<class Object>
class FieldBinding
{
public:
    template<class T>
    using Field = T Object::*;

    explicit FieldBinding(SheetPage *page)
        : m_page(page)
    {
    }

    void text(QLineEdit *box, Field<QString> field, Edits edits = Edits::EnableApply)
    {
        add([=](const Object &o) { box->setText(o.*field); }, [=](Object &o) { o.*field = box->text(); });
        notify(box, &QLineEdit::textChanged, edits);
    }

    void text(QPlainTextEdit *box, Field<QString> field, Edits edits = Edits::EnableApply)
    {
        add([=](const Object &o) { box->setPlainText(o.*field); }, [=](Object &o) { o.*field = box->toPlainText(); });
        notify(box, &QPlainTextEdit::textChanged, edits);
    }

    void text(QComboBox *box, Field<QString> field, Edits edits = Edits::EnableApply)
    {
        add([=](const Object &o) { box->setEditText(o.*field); }, [=](Object &o) { o.*field = box->currentText(); });
        notify(box, &QComboBox::currentTextChanged, edits);
    }

    /** A check box; the flag may be one of a derived class's, which objects of other classes leave alone. */
    template<class C>
    void check(QAbstractButton *box, bool C::*field, Edits edits = Edits::EnableApply)
    {
        member(field, [box](bool value) { box->setChecked(value); }, [box](bool &value) { value = box->isChecked(); });
        notify(box, &QAbstractButton::clicked, edits);
    }

    template<class C>
    void number(QSpinBox *box, int C::*field, Edits edits = Edits::EnableApply)
    {
        member(field, [box](int value) { box->setValue(value); }, [box](int &value) { value = box->value(); });
        notify(box, &QSpinBox::valueChanged, edits);
    }

    /**
     * An editable list whose field is always one of its entries: the stored
     * text selects its entry; typed text that names an entry (ignoring case)
     * is saved as that entry, other text leaves the field as it was.
     */
    template<class C>
    void oneOf(QComboBox *list, QString C::*field, Edits edits = Edits::EnableApply)
    {
        member(
            field, [list](const QString &value) { list->setCurrentIndex(list->findText(value, Qt::MatchFixedString)); },
            [list](QString &value) {
                const int index = list->findText(list->currentText(), Qt::MatchFixedString);
                if (index >= 0)
                    value = list->itemText(index);
            });
        notify(list, &QComboBox::currentTextChanged, edits);
    }

    /** A check list entry; store, when given, writes the flag instead of a plain assignment. */
    void check(QListWidgetItem *entry, Field<bool> field, void (Object::*store)(bool) = nullptr, Edits edits = Edits::EnableApply)
    {
        add([=](const Object &o) { entry->setCheckState(o.*field ? Qt::Checked : Qt::Unchecked); },
            [=](Object &o) {
                const bool checked = entry->checkState() == Qt::Checked;
                if (store)
                    (o.*store)(checked);
                else
                    o.*field = checked;
            });
        if (edits == Edits::EnableApply) {
            QObject::connect(entry->listWidget(), &QListWidget::itemChanged, m_page, [page = m_page, entry](QListWidgetItem *changed) {
                if (changed == entry)
                    emit page->changed();
            });
        }
    }

    /** Two radio buttons over one flag: whenSet is chosen while the flag is set, whenClear otherwise. */
    void either(QAbstractButton *whenSet, QAbstractButton *whenClear, Field<bool> field, Edits edits = Edits::EnableApply)
    {
        add([=](const Object &o) { (o.*field ? whenSet : whenClear)->setChecked(true); },
            [=](Object &o) { o.*field = whenSet->isChecked(); });
        notify(whenSet, &QAbstractButton::clicked, edits);
        notify(whenClear, &QAbstractButton::clicked, edits);
    }

    void choice(QComboBox *list, Field<int> field, Edits edits = Edits::EnableApply)
    {
        add([=](const Object &o) { list->setCurrentIndex(o.*field >= 0 && o.*field < list->count() ? o.*field : -1); },
            [=](Object &o) { o.*field = list->currentIndex(); });
        notify(list, &QComboBox::activated, edits);
    }

    void entry(QComboBox *list, Field<QString> field, Edits edits = Edits::EnableApply)
    {
        add(
            [=](const Object &o) {
                const int index = list->findText(o.*field, Qt::MatchFixedString);
                list->setCurrentIndex(index);
                if (index < 0)
                    list->setEditText(QString());
            },
            [=](Object &o) { o.*field = list->currentText(); });
        notify(list, &QComboBox::currentTextChanged, edits);
    }

    void date(QDateEdit *picker, Field<QDateTime> field, Edits edits = Edits::EnableApply)
    {
        // Only the day is chosen; the stored time of day stays.
        add([=](const Object &o) { picker->setDate((o.*field).date()); }, [=](Object &o) { (o.*field).setDate(picker->date()); });
        notify(picker, &QDateEdit::dateChanged, edits);
    }

    /** A label showing a value: plain text (it may be the learner's), read aloud as it stands. */
    void value(QLabel *label, Field<QString> field)
    {
        label->setTextFormat(Qt::PlainText);
        add([=](const Object &o) { label->setText(o.*field); }, {});
    }

    /** The object's name, read-only. */
    void name(QLabel *label)
    {
        label->setTextFormat(Qt::PlainText);
        add([=](const Object &o) { label->setText(o.Name); }, {});
    }

    /** The object's own picture, large. */
    void picture(QLabel *label)
    {
        add([=](const Object &o) { label->setPixmap(ConsoleImages::objectIcon(o.ImageIndex).pixmap(ConsoleImages::LargeSize)); }, {});
    }

    /** A read-only box showing a value. */
    void value(QLineEdit *box, Field<QString> field)
    {
        add([=](const Object &o) { box->setText(o.*field); }, {});
    }

    void load(const Object &object) const
    {
        for (const Binding &binding : m_bindings)
            binding.load(object);
    }

    void save(Object &object) const
    {
        for (const Binding &binding : m_bindings) {
            if (binding.save)
                binding.save(object);
        }
    }

private:
    /** The object as the class that declares a field, or nullptr when it is of another class. */
    template<class C, class O>
    static auto as(O *object)
    {
        if constexpr (std::is_base_of_v<C, Object>)
            return static_cast<std::conditional_t<std::is_const_v<O>, const C *, C *>>(object);
        else
            return dynamic_cast<std::conditional_t<std::is_const_v<O>, const C *, C *>>(object);
    }

    /** A field of the class that declares it: show gets its value, take may change it; other objects are left alone. */
    template<class C, class T, class Show, class Take>
    void member(T C::*field, Show show, Take take)
    {
        add(
            [=](const Object &o) {
                if (const C *c = as<C>(&o))
                    show(c->*field);
            },
            [=](Object &o) {
                if (C *c = as<C>(&o))
                    take(c->*field);
            });
    }

    struct Binding
    {
        std::function<void(const Object &)> load;
        /** Empty for a value that is only shown. */
        std::function<void(Object &)> save;
    };

    void add(std::function<void(const Object &)> load, std::function<void(Object &)> save)
    {
        m_bindings.push_back({std::move(load), std::move(save)});
    }

    template<class Control, class Signal>
    void notify(Control *control, Signal signal, Edits edits)
    {
        if (edits == Edits::EnableApply)
            QObject::connect(control, signal, m_page, &SheetPage::changed);
    }

    SheetPage *m_page;
    std::vector<Binding> m_bindings;
};

} // namespace adsconsole
