#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QPushButton;

namespace Ui { class TLOMAfAncestorProperties; }

namespace adsconsole {

class SheetPage;
class TBaseADSObject;

/** When a sheet's "&Apply" is enabled, which differs from sheet to sheet. */
struct SheetApplyRule
{
    bool enabledAtOpening = false;
    bool disabledAfterApply = true;
};

/**
 * The frame of every property sheet: a page control and "OK", "Cancel",
 * "&Apply". A sheet adds its pages in its constructor with addPage(); the
 * console then calls setup() with the object and exec().
 *
 * setup() titles the window "<Name> Properties" and loads every page in
 * page order. OK and Apply stamp the object's Modified with the current
 * time and then save every page in page order; OK closes with Accepted,
 * Apply stays open. Cancel closes with Rejected and saves nothing (what
 * pages wrote at once stays written). A page's changed() enables Apply.
 */
class TLOMAfAncestorProperties : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfAncestorProperties)
public:
    using ApplyRule = SheetApplyRule;

    explicit TLOMAfAncestorProperties(QWidget *parent = nullptr, ApplyRule rule = {});
    ~TLOMAfAncestorProperties() override;

    /** Stores the object, sets the title and loads the pages; the object must outlive the sheet. */
    virtual void setup(TBaseADSObject *object);
    TBaseADSObject *object() const { return m_object; }

    QPushButton *okButton() const { return m_ok; }
    QPushButton *applyButton() const { return m_apply; }

protected:
    /** Appends a page under a tab captioned caption; the sheet takes it over. */
    void addPage(SheetPage *page, const QString &caption);
    /** Shows or hides a page's tab; hidden pages are still loaded and saved. */
    void setPageShown(SheetPage *page, bool shown);

private:
    void saveAll();
    void okPressed();
    void applyPressed();

    std::unique_ptr<Ui::TLOMAfAncestorProperties> m_ui;
    QPushButton *m_ok = nullptr;
    QPushButton *m_apply = nullptr;
    ApplyRule m_rule;
    std::vector<SheetPage *> m_pages;
    TBaseADSObject *m_object = nullptr;
};

} // namespace adsconsole
