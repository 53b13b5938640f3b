#pragma once

#include "platform/SettingsStore.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace Ui {
class TProgressDlg;
}

namespace labnavigator {

class BrowserPane;
class Catalogue;

/**
 * The learner's progress over the whole catalogue as a generated page in an
 * embedded browser, with five text sizes and printing. The page is rebuilt
 * at every showing, from the catalogue the program loaded and the notes; the browser is made at the first showing, since it costs
 * far more than the rest of the program's start.
 */
class TProgressDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TProgressDlg)
public:
    /** catalogue: the program's loaded catalogue, which outlives this window. */
    TProgressDlg(QString appDir, vantrel::SettingsStore settings, const Catalogue &catalogue, QWidget *parent = nullptr);
    ~TProgressDlg() override;

    /** Builds the report and shows it modally; when it cannot be built, reports why and does not open. */
    int exec() override;
    /** Stores the text size, then closes. */
    void done(int result) override;

    /**
     * Writes the report page beside its template and lets the browser open
     * it at the stored text size. False after an error box when the notes,
     * the template or the report file fail.
     */
    bool BuildProgressReport();

    int ZoomLevel() const;
    /** Sends the text size to the browser's document; nothing without one. */
    void ApplyZoom();
    /** The report's browser, made when the report is first shown. */
    BrowserPane *browserPane() const { return m_pane; }
    QString reportFile() const;

private:
    void printReport();

    std::unique_ptr<Ui::TProgressDlg> m_ui;
    QString m_appDir;
    vantrel::SettingsStore m_settings;
    const Catalogue &m_catalogue;
    BrowserPane *m_pane;
    QPushButton *m_printBut;
};

} // namespace labnavigator
