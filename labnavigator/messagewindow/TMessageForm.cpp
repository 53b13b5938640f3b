/*
 * Shows a paged tour of browser pages whose size, visibility and pages come from the catalogue's
 * message element. LoadMessagePages fills two parallel lists, titles and addresses, in pairs, so
 * one index serves both. ShowFirstPage resets that index to zero and shows the window. The Next
 * and Previous buttons move the index within its bounds and call showPage, which navigates the
 * pane and sets the label and title. The pane's first finished load becomes the one-time
 * firstPageLoaded signal. Close only hides the window, so the same lists serve every later
 * showing.
 */
#include "messagewindow/TMessageForm.h"

#include "ui_TMessageForm.h"

#include "browser/BrowserPane.h"
#include "pages/PageAddress.h"
#include "catalog/Catalogue.h"
#include "catalog/XmlText.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/WindowAccessible.h"

#include <QPushButton>

#include <algorithm>

namespace labnavigator {

TMessageForm::TMessageForm(QString appDir, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TMessageForm>())
    , m_appDir(std::move(appDir))
{
    vantrel::AnnounceAsWindow(staticMetaObject);
    m_ui->setupUi(this);
    // Made after setupUi, so the pane is placed in the form's frame and gets the form's title.
    m_pane = new BrowserPane(m_ui->BrowserFrame, windowTitle());
    connect(m_pane, &BrowserPane::loadFinished, this, [this] {
        // The flag is set after the emit and is never reset, so the signal fires at most once for
        // the life of this window, even if ShowFirstPage is called again.
        if (!m_firstPageLoaded)
            emit firstPageLoaded();
        m_firstPageLoaded = true;
    });
    connect(m_pane, &BrowserPane::loadProgress, this, [this](int progress, int maximum) {
        // The maximum is set before the value because the bar keeps its value inside the current
        // range.
        m_ui->PB->setMaximum(maximum);
        m_ui->PB->setValue(progress);
    });
    m_prevBut = m_ui->ButtonRow->addButton(QStringLiteral("<< &Previous"), QStringLiteral("PrevBut"), vantrel::ButtonRole::Own);
    // The tour always opens on page 0, where there is nothing before it.
    m_prevBut->setEnabled(false);
    m_nextBut = m_ui->ButtonRow->addButton(QStringLiteral("&Next >>"), QStringLiteral("NextBut"), vantrel::ButtonRole::Own);
    QPushButton *close = m_ui->ButtonRow->addButton(QStringLiteral("&Close Window"), QStringLiteral("CloseBut"),
                                                    vantrel::ButtonRole::Own);
    connect(m_nextBut, &QPushButton::clicked, this, &TMessageForm::NextClick);
    connect(m_prevBut, &QPushButton::clicked, this, &TMessageForm::PreviousClick);
    // Hiding keeps the window and its page lists, so ShowFirstPage can show it again.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    vantrel::CentreWhenShown(this);
}

TMessageForm::~TMessageForm() = default;

void TMessageForm::LoadMessagePages(const pugi::xml_node &document)
{
    // The XPath finds the first message element anywhere in the document; with none, the size,
    // flag and lists stay as they were.
    const pugi::xml_node message = document.select_node("//message").node();
    if (!message)
        return;
    // A height is taken only with a width.
    bool widthRead = false;
    // A missing or non-numeric width leaves the size alone. For example, width="640" with no
    // height resizes to 640 by the current height.
    const int width = AttributeText(message, "width").toInt(&widthRead);
    if (widthRead) {
        resize(width, height());
        bool heightRead = false;
        const int newHeight = AttributeText(message, "height").toInt(&heightRead);
        if (heightRead)
            resize(width, newHeight);
    }
    const std::optional<bool> visible = BooleanValue(message.attribute("visible"));
    // If visible is not read as a Boolean, reading stops before the pages, so ShowFirstPage later
    // finds no pages and returns false.
    if (!visible)
        return;
    m_showAtStart = *visible;
    // Pages are appended, so a second call adds to the pages already read.
    for (const pugi::xml_node page : message.children("page")) {
        m_pageTitles.append(AttributeText(page, "title"));
        m_pageUrls.append(ReplaceAppDir(AttributeText(page, "url"), m_appDir));
    }
}

bool TMessageForm::ShowFirstPage()
{
    if (m_pageUrls.isEmpty())
        return false;
    m_pageIndex = 0;
    // Titles and addresses are added in pairs, so both counts match. A one-page tour hides both
    // buttons.
    const bool paged = m_pageTitles.size() > 1;
    m_prevBut->setVisible(paged);
    m_nextBut->setVisible(paged);
    m_prevBut->setEnabled(false);
    m_nextBut->setEnabled(true);
    showPage();
    show();
    return true;
}

void TMessageForm::showPage()
{
    m_pane->navigate(PageAddress::url(m_pageUrls[m_pageIndex], m_appDir));
    m_ui->Label2->setText(m_pageTitles[m_pageIndex]);
    setWindowTitle(m_pageTitles[m_pageIndex]);
}

void TMessageForm::NextClick()
{
    // The index is clamped at the last page. With 3 pages and index 2, min(3, 2) keeps it at 2.
    m_pageIndex = std::min<int>(m_pageIndex + 1, int(m_pageUrls.size()) - 1);
    showPage();
    if (m_pageIndex == m_pageUrls.size() - 1)
        m_nextBut->setEnabled(false);
    m_prevBut->setEnabled(true);
}

void TMessageForm::PreviousClick()
{
    // The index is clamped at the first page, so Previous at page 0 reloads page 0.
    m_pageIndex = std::max(m_pageIndex - 1, 0);
    showPage();
    m_nextBut->setEnabled(true);
    if (m_pageIndex == 0)
        m_prevBut->setEnabled(false);
}

} // namespace labnavigator
