#pragma once

#include "catalog/Catalogue.h"
#include "platform/SettingsStore.h"

#include <QWidget>

#include <memory>

class QMenu;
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
    TCourse *CurrentCourse() const { return m_currentCourse; }
    TTopic *CurrentTopic() const { return m_currentTopic; }
    /** The lab last selected in the lab list; kept when the list is emptied. */
    TLab *SelectedLab() const { return m_selectedLab; }
    QMenu *popupMenu() const { return m_popupMenu; }
    TProgressDlg *progressDialog() const { return m_progressDlg; }
    /** The lab window, made once; each lab-list selection loads its lab. */
    TLabNavForm *labWindow() const { return m_labWindow.get(); }
    /** The start-up pages, read from the catalogue; shown by the program's start when it asks for them. */
    TMessageForm *messageForm() const { return m_messageForm; }
    /** The solution viewer, made once and hidden; the lab window shows the movies in it. */
    TSolutionDlg *solutionDialog() const { return m_solutionDlg; }

    /** Sets every lab-list node's state mark from the notes store. */
    void RefreshLabMarks();
    /** Opens the selected lab (the button, "Start Lab..." and a double click). */
    void StartSelectedLab();

private:
    void BuildSubjectTree();
    void ShowLabList();
    void labSelectionChanged();
    void subjectExpanded(QTreeWidgetItem *item, bool expanded);
    void showPopupMenu(const QPoint &position);
    void markSelectedLab(bool completed);
    void confirmExit();
    void showProgressReport();
    QString notesFile() const;
    void setStateMark(QTreeWidgetItem *item, int kindIndex, int mark);
    void applyLabMarks(const QList<QTreeWidgetItem *> &nodes);

    std::unique_ptr<Ui::TMainForm> m_ui;
    QString m_appDir;
    vantrel::SettingsStore m_settings;
    Catalogue m_catalogue;
    TCourse *m_currentCourse = nullptr;
    TTopic *m_currentTopic = nullptr;
    TLab *m_selectedLab = nullptr;
    QMenu *m_popupMenu = nullptr;
    TProgressDlg *m_progressDlg = nullptr;
    TMessageForm *m_messageForm = nullptr;
    /** Not a child: it is shown while this window is hidden. */
    std::unique_ptr<TLabNavForm> m_labWindow;
    TSolutionDlg *m_solutionDlg = nullptr;
};

} // namespace labnavigator
