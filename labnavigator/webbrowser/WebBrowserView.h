#pragma once

#include "browserapi/BrowserView.h"

#include <memory>

class QPrinter;
class QWebEngineView;

namespace labnavigator {

/** The browser over the web engine, with printing through the print dialog. */
class WebBrowserView final : public BrowserView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebBrowserView)
public:
    explicit WebBrowserView(QWidget *parent);
    ~WebBrowserView() override;

    QWidget *widget() override;
    void load(const QUrl &url) override;
    QUrl url() const override;
    QString title() const override;
    void setZoomFactor(double factor) override;
    double zoomFactor() const override;
    bool printWithDialog() override;
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> result) override;

private:
    QWebEngineView *m_view;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace labnavigator
