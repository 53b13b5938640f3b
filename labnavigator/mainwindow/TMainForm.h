#pragma once

#include "catalog/Catalogue.h"
#include "platform/SettingsStore.h"

#include <QWidget>

#include <memory>
#include <optional>

class QMenu;
class QPushButton;
class QTreeWidgetItem;

namespace Ui {
class TMainForm;
}

namespace labnavigator {

class TLabNavForm;
class TMessageForm;
class TProgressDlg;
class TSolutionDlg;

/**
 * The window the learner sees first: subjects and topics on the left, the
 * labs of the selected topic on the right with their read and completed
 * marks. It holds the parsed catalogue for its whole life. Closing it ends
 * the program.
 */
class TMainForm : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)
public:
    /**
     * Loads the catalogue from appDir (a folder with a trailing separator)
     * and fills the subject tree, selecting the first topic. A catalogue that
     * does not load is reported in an error box; the window then opens empty.
     */
    explicit TMainForm(QString appDir, vantrel::SettingsStore settings = vantrel::SettingsStore(), QWidget *parent = nullptr);
    ~TMainForm() override;

    const Catalogue &catalogue() const { return m_catalogue; }
    /** The lab last selected in the lab list; kept when the list is emptied. */
    TLab *SelectedLab() const { return m_selectedLab; }
    QMenu *popupMenu() const { return m_popupMenu; }
    // The report, the lab window and the solution viewer are made hidden right after this window first paints,
    // or at the first call here if sooner.
    TProgressDlg *progressDialog() { return hiddenWindows().progress; }
    /** The lab window, made once; each lab-list selection loads its lab. */
    TLabNavForm *labWindow() { return hiddenWindows().lab.get(); }
    /** The solution viewer, made once and hidden; the lab window shows the movies in it. */
    TSolutionDlg *solutionDialog() { return hiddenWindows().solution; }
    /** The start-up pages, read from the catalogue; shown by the program's start when it asks for them. */
    TMessageForm *messageForm() const { return m_messageForm; }

    /** Sets every lab-list node's state mark from the notes store. */
    void RefreshLabMarks();
    /** Opens the selected lab (the button, "Start Lab..." and a double click). */
    void StartSelectedLab();

private:
    struct HiddenWindows
    {
        TSolutionDlg *solution = nullptr;
        TProgressDlg *progress = nullptr;
        /** Not a child: it is shown while this window is hidden. */
        std::unique_ptr<TLabNavForm> lab;
    };

    const HiddenWindows &hiddenWindows();
    void BuildSubjectTree();
    void ShowLabList();
    void labSelectionChanged();
    void subjectExpanded(QTreeWidgetItem *item, bool expanded);
    void showPopupMenu(const QPoint &position);
    void markSelectedLab(bool completed);
    void confirmExit();
    void showProgressReport();
    QString notesFile() const;
    void setStateMark(QTreeWidgetItem *item, int kindIndex, int mark, bool checked);
    void applyLabMarks(const QList<QTreeWidgetItem *> &nodes);

    std::unique_ptr<Ui::TMainForm> m_ui;
    QString m_appDir;
    vantrel::SettingsStore m_settings;
    Catalogue m_catalogue;
    TCourse *m_currentCourse = nullptr;
    TTopic *m_currentTopic = nullptr;
    TLab *m_selectedLab = nullptr;
    QMenu *m_popupMenu = nullptr;
    QPushButton *m_startLabBut = nullptr;
    TMessageForm *m_messageForm = nullptr;
    std::optional<HiddenWindows> m_hiddenWindows;
};

} // namespace labnavigator
