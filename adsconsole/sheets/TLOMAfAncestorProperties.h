#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <span>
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

/** What the frame's buttons are and do besides saving the pages; the Sites and Services sheets have no "&Apply" and leave Modified alone. */
struct SheetFrameOptions
{
    bool applyButton = true;
    bool stampsModified = true;
};

/**
 * The frame of every property sheet: a page control and "OK", "Cancel",
 * "&Apply". A sheet adds its pages in its constructor with addPage(); the
 * console then calls setup() with the object and exec().
 *
 * setup() titles the window "<Name> Properties" and loads every page in
 * page order. OK and Apply stamp the object's Modified with the current
 * time (unless the options say otherwise) and then save every page in page order; OK closes with Accepted,
 * Apply stays open. Cancel (or Escape) closes with Rejected and saves
 * nothing (what pages wrote at once stays written); once a page has
 * withdrawn Cancel, Escape does nothing. A page's changed() enables Apply.
 *
 * A page may also be added as a maker: it is then built and loaded the
 * first time its tab is shown (the current tab as the sheet shows, another
 * when it is chosen), so a sheet of many pages opens as fast as one of a
 * single page. A page that was never shown is built and loaded
 * when the sheet saves, so saving does exactly what it would have done
 * had the page been built at opening.
 */
class TLOMAfAncestorProperties : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfAncestorProperties)
public:
    using ApplyRule = SheetApplyRule;
    using FrameOptions = SheetFrameOptions;
    using PageMaker = std::function<SheetPage *()>;
    /** One row of a sheet's page table: the tab's caption and what builds its page. */
    struct PageRow
    {
        const char *caption;
        SheetPage *(*make)();
    };

    explicit TLOMAfAncestorProperties(QWidget *parent = nullptr, ApplyRule rule = {}, FrameOptions options = {});
    ~TLOMAfAncestorProperties() override;

    /** Stores the object, sets the title and loads the pages; the object must outlive the sheet. */
    virtual void setup(TBaseADSObject *object);
    TBaseADSObject *object() const { return m_object; }

    /** Hides the pages that only the console's "Advanced Features" shows: Published Certificates, Object, Security. */
    void hideAdvancedPages();

    QPushButton *okButton() const { return m_ok; }
    /** nullptr for a sheet without "&Apply". */
    QPushButton *applyButton() const { return m_apply; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    /**
     * Asked after OK has saved the pages; false keeps the sheet open (what
     * was saved stays saved). Every sheet closes unless it says otherwise.
     */
    virtual bool mayCloseAfterOk() { return true; }
    /** Appends a tab per row, in order; each page is built when its tab is first shown. */
    void addPages(std::span<const PageRow> rows);
    /** Whether "OK" is the default button (Enter presses it); it is unless a sheet says otherwise. */
    void setOkDefault(bool isDefault);
    /** Appends a page under a tab captioned caption; the sheet takes it over. Returns the tab's index. */
    int addPage(SheetPage *page, const QString &caption);
    /** Appends a tab whose page make() builds when the tab is first shown. Returns the tab's index. */
    int addPage(PageMaker make, const QString &caption);
    /** Shows or hides a page's tab; hidden pages are still loaded and saved. */
    void setPageShown(SheetPage *page, bool shown);
    void setPageShown(int index, bool shown);

private:
    struct PageSlot
    {
        /** nullptr until the page is built. */
        SheetPage *page = nullptr;
        PageMaker make;
        /** What the tab shows: the page itself, or the holder the page goes into once built. */
        QWidget *tab = nullptr;
    };

    /** The page under the tab at index, built (and loaded, once set up) now if it was not yet. */
    SheetPage *page(int index);
    void connectPage(SheetPage *page);
    /** Builds the slot's page if it was not yet, and loads it when the sheet has its object. */
    SheetPage *build(PageSlot &slot);
    /** Loads a page; filling the controls is no edit of the learner's, so Apply keeps its state. */
    void load(SheetPage *page);
    void saveAll();
    void okPressed();
    void applyPressed();
    void withdrawCancel();

    std::unique_ptr<Ui::TLOMAfAncestorProperties> m_ui;
    QPushButton *m_ok = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_cancel = nullptr;
    ApplyRule m_rule;
    FrameOptions m_options;
    std::vector<PageSlot> m_pages;
    TBaseADSObject *m_object = nullptr;
};

} // namespace adsconsole
