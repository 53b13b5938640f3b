#pragma once

#include "sheets/FieldBinding.h"

namespace adsconsole {

class TBaseADSObject;

/**
 * A sheet page for objects of one class: it casts the sheet's object once,
 * loads and saves the controls of its field table (fields()), and then
 * hands the typed object to loaded() and saving() for whatever the table
 * does not hold. An object of another class shows the page as it stands and
 * saves nothing.
 */
template<class Object>
class BoundPage : public SheetPage
{
public:
    void load(TBaseADSObject &object) final
    {
        m_object = dynamic_cast<Object *>(&object);
        if (!m_object)
            return;
        m_fields.load(*m_object);
        loaded(*m_object);
    }

    void save(TBaseADSObject &object) final
    {
        auto *typed = dynamic_cast<Object *>(&object);
        if (!typed)
            return;
        m_fields.save(*typed);
        saving(*typed);
    }

protected:
    explicit BoundPage(QWidget *parent)
        : SheetPage(parent)
        , m_fields(this)
    {
    }

    FieldBinding<Object> &fields() { return m_fields; }
    /** The object last loaded, for buttons that write at once; nullptr before loading. */
    Object *edited() const { return m_object; }

    /** After the table was loaded. */
    virtual void loaded(Object &) {}
    /** After the table was saved. */
    virtual void saving(Object &) {}

private:
    FieldBinding<Object> m_fields;
    Object *m_object = nullptr;
};

} // namespace adsconsole
