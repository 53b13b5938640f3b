#pragma once

#include <QDialog>

#include <memory>

class QPushButton;

namespace Ui {
class TSelectUserB;
}

namespace adsconsole {

class TBaseADSObject;
class Directory;


/**
 * The single-object picker, title "Select": a "Look in" scope
 * list and a candidate list in collection order.
 *
 * Use: construct, setup() with the directory and the class filter, exec();
 * on QDialog::Accepted read selectedObject(), never nullptr then. The
 * picker only reads the directory; the directory must outlive it.
 */
class TSelectUserB : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSelectUserB)
public:
    explicit TSelectUserB(QWidget *parent = nullptr);
    ~TSelectUserB() override;

    /**
     * Stores the filter, fills the scope list, selects "Entire Directory" and
     * fills the candidate list; no object is selected and "OK" is disabled.
     * May be called again to reuse the window.
     */
    void setup(const Directory &directory, quint16 classFilter);
    /** Shows a picker over the directory's objects of the filter; the chosen object, or nullptr when cancelled. */
    static TBaseADSObject *Pick(const Directory &directory, quint16 classFilter, QWidget *parent);

    /** The object of the selected row; nullptr while no row is selected. */
    TBaseADSObject *selectedObject() const { return m_selected; }
    /** The object the selected "Look in" entry stands for (the root for "Entire Directory"). */
    TBaseADSObject *scopeObject() const;

protected:
    /** A row was selected (object) or the selection was cleared (nullptr). */
    virtual void selectionChanged(TBaseADSObject *object);
    /** "OK" was pressed. */
    virtual void okPressed();

    std::unique_ptr<Ui::TSelectUserB> m_ui;
    /** "OK" of the button row. */
    QPushButton *m_ok = nullptr;

private:
    void fillCandidates();

    quint16 m_classFilter = 0;
    TBaseADSObject *m_selected = nullptr;
};

} // namespace adsconsole
