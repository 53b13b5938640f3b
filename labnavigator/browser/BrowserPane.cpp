#include "browser/BrowserPane.h"

#include "browser/BrowserModule.h"
#include "browserapi/BrowserView.h"
#include "platform/MessageService.h"
#include "widgets/NavigatorIcons.h"
#include "settings/NavigatorSettings.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <array>

namespace labnavigator {

BrowserPane::BrowserPane(QWidget *frame, QString accessibleName)
    : QObject(frame)
    , m_frame(frame)
    , m_accessibleName(std::move(accessibleName))
{
    frame->installEventFilter(this);
}

bool BrowserPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame && event->type() == QEvent::Show && !m_browser) {
        QString error;
        if (!ensureBrowser(&error))
            vantrel::MessageService::error(m_frame->window(), QStringLiteral("The page cannot be shown: ") + error);
    }
    return false;
}

bool BrowserPane::ensureBrowser(QString *error)
{
    if (m_browser)
        return true;
    m_browser = CreateBrowserView(m_frame, error);
    if (!m_browser)
        return false;
    QWidget *view = m_browser->widget();
    view->setObjectName(QStringLiteral("WB"));
    view->setAccessibleName(m_accessibleName);
    m_frame->layout()->addWidget(view);
    connect(m_browser, &BrowserView::loadFinished, this, [this](bool ok) {
        m_loadFailed = !ok;
        m_requestedLoaded = ok;
        // A new document starts at the browser's own size; the learner's size is put back.
        if (ok)
            m_browser->setZoomFactor(zoomFactorFor(m_zoomLevel));
        emit loadFinished(ok);
    });
    connect(m_browser, &BrowserView::loadProgress, this, [this](int percent) { emit loadProgress(percent, 100); });
    connect(m_browser, &BrowserView::printFinished, this, &BrowserPane::printFinished);
    if (!m_requested.isEmpty())
        m_browser->load(m_requested);
    return true;
}

void BrowserPane::navigate(const QUrl &url)
{
    m_requested = url;
    m_loadFailed = false;
    m_requestedLoaded = false;
    if (m_browser)
        m_browser->load(url);
}

void BrowserPane::setZoomLevel(int level)
{
    m_zoomLevel = std::clamp(level, MinZoomLevel, MaxZoomLevel);
}

void BrowserPane::useZoomButtons(QAbstractButton *smaller, QAbstractButton *larger)
{
    smaller->setIcon(NavigatorIcons::picture(QStringLiteral("text-smaller"), smaller->iconSize()));
    larger->setIcon(NavigatorIcons::picture(QStringLiteral("text-larger"), larger->iconSize()));
    connect(smaller, &QAbstractButton::clicked, this, [this] { stepZoom(-1); });
    connect(larger, &QAbstractButton::clicked, this, [this] { stepZoom(+1); });
}

void BrowserPane::stepZoom(int step)
{
    setZoomLevel(m_zoomLevel + step);
    ApplyZoom(m_frame->window());
}

double BrowserPane::zoomFactorFor(int zoomLevel)
{
    static constexpr std::array<double, 5> Factors{0.75, 0.875, 1.0, 1.25, 1.5};
    return Factors[size_t(std::clamp(zoomLevel, MinZoomLevel, MaxZoomLevel))];
}

bool BrowserPane::documentUsable(QWidget *messageParent)
{
    if (m_requested.isEmpty())
        return false;
    if (m_loadFailed) {
        vantrel::MessageService::error(messageParent, QStringLiteral("Cannot connect to document! (20)"));
        return false;
    }
    return true;
}

void BrowserPane::ApplyZoom(QWidget *messageParent)
{
    // Without a browser yet the size is kept and put on the page when it has loaded.
    if (documentUsable(messageParent) && m_browser)
        m_browser->setZoomFactor(zoomFactorFor(m_zoomLevel));
}

bool BrowserPane::print()
{
    return m_browser && m_browser->printWithDialog();
}

void BrowserPane::runJavaScript(const QString &script, std::function<void(const QVariant &)> result)
{
    if (m_browser)
        m_browser->runJavaScript(script, std::move(result));
}

} // namespace labnavigator
