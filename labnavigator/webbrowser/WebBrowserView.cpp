#include "webbrowser/WebBrowserView.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace labnavigator {

WebBrowserView::WebBrowserView(QWidget *parent)
    : m_view(new QWebEngineView(parent))
{
    // The view owns this adapter: deleting the widget deletes both.
    setParent(m_view);
    connect(m_view, &QWebEngineView::loadFinished, this, &BrowserView::loadFinished);
    connect(m_view, &QWebEngineView::loadProgress, this, &BrowserView::loadProgress);
    connect(m_view, &QWebEngineView::printFinished, this, [this](bool ok) {
        m_printer.reset();
        emit printFinished(ok);
    });
}

WebBrowserView::~WebBrowserView() = default;

QWidget *WebBrowserView::widget()
{
    return m_view;
}

void WebBrowserView::load(const QUrl &url)
{
    m_view->load(url);
}

QUrl WebBrowserView::url() const
{
    return m_view->url();
}

QString WebBrowserView::title() const
{
    return m_view->title();
}

void WebBrowserView::setZoomFactor(double factor)
{
    m_view->setZoomFactor(factor);
}

double WebBrowserView::zoomFactor() const
{
    return m_view->zoomFactor();
}

bool WebBrowserView::printWithDialog()
{
    // The printer must outlive the print, which ends after this returns.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(m_printer.get(), m_view->window());
    if (dialog.exec() != QDialog::Accepted) {
        m_printer.reset();
        return false;
    }
    m_view->print(m_printer.get());
    return true;
}

void WebBrowserView::runJavaScript(const QString &script, std::function<void(const QVariant &)> result)
{
    if (result)
        m_view->page()->runJavaScript(script, std::move(result));
    else
        m_view->page()->runJavaScript(script);
}

} // namespace labnavigator
