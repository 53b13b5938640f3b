#pragma once

#include <QWidget>

namespace adsconsole {

class TBaseADSObject;

/**
 * One page of a property sheet. The sheet calls load() once when it is set
 * up and save() on OK and on Apply, always with the object the sheet edits;
 * a page never writes to the object at any other time unless its own
 * buttons are meant to write at once. A page emits changed() for the edits
 * that enable the sheet's Apply button (and for no others).
 */
class SheetPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetPage)
public:
    explicit SheetPage(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    virtual void load(TBaseADSObject &object) = 0;
    virtual void save(TBaseADSObject &object) = 0;

signals:
    void changed();
    /**
     * The page made a change the sheet's Cancel cannot take back: the sheet
     * shows "Close" on its OK button and disables Cancel and Apply for good.
     */
    void cancelWithdrawn();
};

} // namespace adsconsole
