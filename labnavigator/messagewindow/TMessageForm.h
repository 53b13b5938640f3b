#pragma once

#include <pugixml.hpp>

#include <QStringList>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class TMessageForm;
}

namespace labnavigator {

class BrowserPane;

/**
 * The guided pages shown at start (a welcome or instructions tour), paged
 * with "&Next >>" and "<< &Previous". Whether it shows, its size and its
 * pages come from the catalogue's `message` element, so the tour is content.
 * A tool window that stays on top; closing it only hides it.
 */
class TMessageForm : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMessageForm)
public:
    explicit TMessageForm(QString appDir, QWidget *parent = nullptr);
    ~TMessageForm() override;

    /**
     * Reads size, `visible` and pages from the document's first `message`
     * element. A problem ends the reading silently; what was read stays.
     */
    void LoadMessagePages(const pugi::xml_node &document);

    bool ShowAtStart() const { return m_showAtStart; }
    const QStringList &PageTitles() const { return m_pageTitles; }
    const QStringList &PageUrls() const { return m_pageUrls; }
    int PageIndex() const { return m_pageIndex; }
    BrowserPane *browserPane() const { return m_pane; }

    /**
     * Shows the first page, without the paging buttons when there is at
     * most one. A tour without pages has nothing to open: false, not shown.
     */
    bool ShowFirstPage();

signals:
    /** The first page shown has loaded (or failed to); once. */
    void firstPageLoaded();

private:
    void NextClick();
    void PreviousClick();
    void showPage();

    std::unique_ptr<Ui::TMessageForm> m_ui;
    QString m_appDir;
    BrowserPane *m_pane;
    QPushButton *m_prevBut;
    QPushButton *m_nextBut;
    QStringList m_pageTitles;
    QStringList m_pageUrls;
    int m_pageIndex = 0;
    bool m_showAtStart = false;
    bool m_firstPageLoaded = false;
};

} // namespace labnavigator
