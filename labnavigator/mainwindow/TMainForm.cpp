/*
 * Runs the navigator's main window: a two-level subject tree of courses and their topics, and
 * beside it the list of the selected topic's labs, each marked from the learner's notes store.
 * Every node keeps a raw pointer to its catalogue record in the Record role, so the catalogue must
 * outlive both trees. Choosing a topic fills the lab list; choosing a lab loads it into the lab
 * window, and starting it hides this window while the lab window runs modally. The solution,
 * progress and lab windows are made once by hiddenWindows, and the lab window calls back to
 * refresh the list's marks.
 */
#include "mainwindow/TMainForm.h"

#include "ui_TMainForm.h"

#include "catalog/LabKind.h"
#include "labwindow/TLabNavForm.h"
#include "mainwindow/GreyedItemDelegate.h"
#include "widgets/NavigatorIcons.h"
#include "mainwindow/NodeRoles.h"
#include "messagewindow/TMessageForm.h"
#include "notes/LearnerFiles.h"
#include "notes/NotesStore.h"
#include "platform/AppDir.h"
#include "platform/DialogButtonRow.h"
#include "platform/FirstPaintProbe.h"
#include "platform/MessageService.h"
#include "platform/WindowAccessible.h"
#include "report/TProgressDlg.h"
#include "solution/TSolutionDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

namespace labnavigator {

namespace {

// Casts the quintptr kept in the Record role back to a pointer; a null item gives nullptr, and the
// caller must ask for the type that matches the node's Kind, which is not checked here.
template <typename Record>
Record *RecordOf(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<Record *>(item->data(0, NodeRoles::Record).value<quintptr>()) : nullptr;
}

// The item must not be null; a node with no Kind value reads as 0, which is NodeKind::Course.
NodeKind KindOf(const QTreeWidgetItem *item)
{
    return NodeKind(item->data(0, NodeRoles::Kind).toInt());
}

/** The selection keeps its colours when the view loses focus. */
void KeepSelectionVisible(QWidget *view)
{
    QPalette palette = view->palette();
    // Only the view's palette changes; the delegate still sets grey text for disabled nodes on top
    // of it.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
}

// Picks the lab's picture index, stored as ImageIndex and passed to labIcon: Simulation and Shell
// share one picture, and Other falls to 0.
int KindIndex(LabKind kind)
{
    switch (kind) {
    case LabKind::Simulation:
    case LabKind::Shell:
        return 6;
    case LabKind::Director:
        return 4;
    case LabKind::Other:
        break;
    }
    return 0;
}

} // namespace

TMainForm::TMainForm(QString appDir, vantrel::SettingsStore settings, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TMainForm>())
    , m_appDir(std::move(appDir))
    , m_settings(std::move(settings))
{
    vantrel::AnnounceAsWindow(staticMetaObject);
    m_ui->setupUi(this);
    m_ui->LogoImage->setPixmap(NavigatorIcons::logo());
    // When the splitter grows, each 5 extra pixels give 2 to the first pane and 3 to the second.
    m_ui->Splitter->setStretchFactor(0, 2);
    m_ui->Splitter->setStretchFactor(1, 3);
    m_ui->Splitter->setSizes({320, 420});
    for (QTreeWidget *view : {m_ui->LabView, m_ui->tvTreeView}) {
        view->setItemDelegate(new GreyedItemDelegate(view));
        KeepSelectionVisible(view);
    }
    m_ui->tvTreeView->setIconSize(NavigatorIcons::labIconSize());
    // Kept equal to Label2's text, which ShowLabList rewrites for each topic.
    m_ui->tvTreeView->setAccessibleName(m_ui->Label2->text());

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_popupMenu->addAction(QStringLiteral("Start Lab..."), this, &TMainForm::StartSelectedLab);
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(QStringLiteral("Mark as Unread"), this, [this] { markSelectedLab(false); });
    m_popupMenu->addAction(QStringLiteral("Mark as Completed"), this, [this] { markSelectedLab(true); });

    connect(m_ui->LabView, &QTreeWidget::itemSelectionChanged, this, &TMainForm::ShowLabList);
    connect(m_ui->LabView, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { subjectExpanded(item, true); });
    connect(m_ui->LabView, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) { subjectExpanded(item, false); });
    connect(m_ui->tvTreeView, &QTreeWidget::itemSelectionChanged, this, &TMainForm::labSelectionChanged);
    connect(m_ui->tvTreeView, &QTreeWidget::itemDoubleClicked, this, &TMainForm::StartSelectedLab);
    connect(m_ui->tvTreeView, &QWidget::customContextMenuRequested, this, &TMainForm::showPopupMenu);
    // The tab chain lab list, Start, Exit, Progress is set explicitly rather than left to the
    // order in which the widgets were made.
    m_startLabBut = m_ui->ButtonRow->addButton(QStringLiteral("&Start Selected Lab..."), QStringLiteral("StartLabBut"),
                                               vantrel::ButtonRole::Own);
    QPushButton *exit = m_ui->ButtonRow->addButton(QStringLiteral("&Exit"), QStringLiteral("ExitBut"), vantrel::ButtonRole::Own);
    setTabOrder(m_ui->tvTreeView, m_startLabBut);
    setTabOrder(m_startLabBut, exit);
    setTabOrder(exit, m_ui->ProgressBut);
    connect(m_startLabBut, &QPushButton::clicked, this, &TMainForm::StartSelectedLab);
    connect(exit, &QPushButton::clicked, this, &TMainForm::confirmExit);
    connect(m_ui->ProgressBut, &QPushButton::clicked, this, &TMainForm::showProgressReport);

    // Each window builds its browser only when first shown; the hidden ones come once this one can be seen.
    m_messageForm = new TMessageForm(m_appDir, this);
    // The returned set is ignored; the call only makes sure the hidden windows exist.
    vantrel::AfterFirstPaint(this, [this] { hiddenWindows(); });

    // On failure the error is shown and the constructor returns before the message pages and
    // subject tree are built, so both stay empty.
    if (!m_catalogue.LoadLabs(vantrel::AppDir::resolve(QStringLiteral("vantrel.xml"), m_appDir))) {
        vantrel::MessageService::error(this, m_catalogue.errorText());
        return;
    }
    m_messageForm->LoadMessagePages(m_catalogue.document());
    BuildSubjectTree();
}

TMainForm::~TMainForm() = default;

// Builds the solution and progress dialogs before the lab window, because the lab window's context
// takes both; the set is stored only once all three exist, and later calls return the same set.
// The two dialogs are parented to this window, while the lab window has no parent and lives as
// long as this object holds it.
const TMainForm::HiddenWindows &TMainForm::hiddenWindows()
{
    if (!m_hiddenWindows) {
        HiddenWindows made;
        made.solution = new TSolutionDlg(m_appDir, this);
        made.progress = new TProgressDlg(m_appDir, m_settings, m_catalogue, this);
        made.lab = std::make_unique<TLabNavForm>(LabWindowContext{m_appDir, m_settings, made.progress, made.solution, [this] { RefreshLabMarks(); }});
        m_hiddenWindows = std::move(made);
    }
    return *m_hiddenWindows;
}

QString TMainForm::notesFile() const
{
    // Recomputed from the program directory on each call.
    return LearnerFiles(m_appDir).notesFile();
}

// Courses get picture 0 (1 while expanded, see subjectExpanded) and bold text; topics get picture
// 2. Node data points into the catalogue's records without owning them.
void TMainForm::BuildSubjectTree()
{
    QTreeWidget *tree = m_ui->LabView;
    tree->clear();
    QFont bold = tree->font();
    bold.setBold(true);
    for (const auto &course : m_catalogue.Courses()) {
        auto *courseNode = new QTreeWidgetItem(tree, {course->Title});
        courseNode->setData(0, NodeRoles::Record, quintptr(course.get()));
        courseNode->setData(0, NodeRoles::Kind, int(NodeKind::Course));
        courseNode->setData(0, NodeRoles::Enabled, course->Enabled);
        courseNode->setData(0, NodeRoles::ImageIndex, 0);
        courseNode->setIcon(0, NavigatorIcons::subjectTreeIcon(0));
        courseNode->setFont(0, bold);
        for (const auto &topic : course->Topics) {
            auto *topicNode = new QTreeWidgetItem(courseNode, {topic->Title});
            topicNode->setData(0, NodeRoles::Record, quintptr(topic.get()));
            topicNode->setData(0, NodeRoles::Kind, int(NodeKind::Topic));
            topicNode->setData(0, NodeRoles::Enabled, topic->Enabled);
            topicNode->setData(0, NodeRoles::ImageIndex, 2);
            topicNode->setIcon(0, NavigatorIcons::subjectTreeIcon(2));
        }
    }
    // Expanding the first course and selecting its first topic fires the tree's signals, so the
    // course's picture switches and ShowLabList fills the lab list at start; with no course, or a
    // first course without topics, nothing is selected and the list stays empty.
    if (QTreeWidgetItem *first = tree->topLevelItem(0); first && first->childCount() > 0) {
        first->setExpanded(true);
        tree->setCurrentItem(first->child(0));
    }
}

void TMainForm::subjectExpanded(QTreeWidgetItem *item, bool expanded)
{
    // Only course nodes switch picture; topics keep picture 2.
    if (KindOf(item) != NodeKind::Course)
        return;
    const int index = expanded ? 1 : 0;
    item->setData(0, NodeRoles::ImageIndex, index);
    item->setIcon(0, NavigatorIcons::subjectTreeIcon(index));
}

void TMainForm::ShowLabList()
{
    // Reset first, so an empty selection leaves neither course nor topic current.
    m_currentCourse = nullptr;
    m_currentTopic = nullptr;
    const QList<QTreeWidgetItem *> selected = m_ui->LabView->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *node = selected.first();
    QTreeWidget *list = m_ui->tvTreeView;
    if (KindOf(node) == NodeKind::Course) {
        m_currentCourse = RecordOf<TCourse>(node);
        list->clearSelection();
        list->clear();
        return;
    }
    // Only topics sit below the top level, so a non-course node's parent is always its course.
    m_currentCourse = RecordOf<TCourse>(node->parent());
    m_currentTopic = RecordOf<TTopic>(node);
    m_ui->Label3->setText(QStringLiteral("Current Subject : ") + m_currentCourse->Title);
    m_ui->Label2->setText(QStringLiteral("Labs for \"") + m_currentTopic->Title + u'"');
    list->setAccessibleName(m_ui->Label2->text());

    list->clear();
    QList<QTreeWidgetItem *> nodes;
    for (const auto &lab : m_currentTopic->Labs) {
        if (!lab->Resource)
            continue; // a lab without a resource has nothing to show or run
        auto *labNode = new QTreeWidgetItem({lab->Title});
        labNode->setData(0, NodeRoles::Record, quintptr(lab.get()));
        labNode->setData(0, NodeRoles::Kind, int(NodeKind::Lab));
        labNode->setData(0, NodeRoles::Enabled, lab->Enabled);
        // Every node starts Unread and unchecked; applyLabMarks then overwrites these from the
        // notes store, and if that read fails they stay so.
        setStateMark(labNode, KindIndex(lab->Resource->Kind), int(LabMark::Unread), false);
        nodes.append(labNode);
    }
    // Marked before they join the list: one change per node instead of one per value.
    applyLabMarks(nodes);
    list->addTopLevelItems(nodes);
}

// Keeps picture index, mark and Checked in the node's roles, so later refreshes can reuse the
// picture index and markSelectedLab can keep the Checked value.
void TMainForm::setStateMark(QTreeWidgetItem *item, int kindIndex, int mark, bool checked)
{
    item->setData(0, NodeRoles::ImageIndex, kindIndex);
    item->setData(0, NodeRoles::StateMark, mark);
    item->setData(0, NodeRoles::Checked, checked);
    item->setIcon(0, NavigatorIcons::labIcon(kindIndex, LabMark(mark), checked));
    // The picture's badge, in words for the eye and for assistive technology.
    const QString checkedText = checked ? QStringLiteral("Checked") : QString();
    // An empty text leaves an unchecked lab with no tooltip.
    item->setToolTip(0, checkedText);
    item->setData(0, Qt::AccessibleDescriptionRole, checkedText);
}

// Rereads the marks of every lab in the list; the lab window calls this through its context after
// it changes a mark.
void TMainForm::RefreshLabMarks()
{
    QList<QTreeWidgetItem *> nodes;
    for (int row = 0; row < m_ui->tvTreeView->topLevelItemCount(); ++row)
        nodes.append(m_ui->tvTreeView->topLevelItem(row));
    applyLabMarks(nodes);
}

// Asks the notes store once for all the labs' standings and reads the answer by position, so it
// must hold one entry per id in the same order. On a failed read the error is shown and no node
// changes.
void TMainForm::applyLabMarks(const QList<QTreeWidgetItem *> &nodes)
{
    QStringList ids;
    ids.reserve(nodes.size());
    for (const QTreeWidgetItem *node : nodes)
        ids.append(RecordOf<TLab>(node)->Id);
    QString error;
    const auto standings = NotesStore(notesFile()).standings(ids, &error);
    if (!standings) {
        vantrel::MessageService::error(this, error);
        return;
    }
    for (qsizetype index = 0; index < nodes.size(); ++index) {
        QTreeWidgetItem *node = nodes[index];
        const LabStanding &standing = (*standings)[size_t(index)];
        // The kind picture stays; only the mark and Checked are replaced.
        setStateMark(node, node->data(0, NodeRoles::ImageIndex).toInt(), int(standing.mark), standing.checked);
    }
}

// An emptied selection (for example when the list is cleared) changes nothing. Otherwise the lab
// is loaded into the lab window at once, and for a lab with Id "L7" the clipboard gets "GL7.htm".
void TMainForm::labSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = m_ui->tvTreeView->selectedItems();
    if (selected.isEmpty())
        return;
    m_startLabBut->setEnabled(true);
    m_selectedLab = RecordOf<TLab>(selected.first());
    labWindow()->LoadLab(m_currentCourse, m_currentTopic, m_selectedLab);
    // The name of the lab's goals page when its exercise page is named after its id.
    QGuiApplication::clipboard()->setText(QStringLiteral("G") + m_selectedLab->Id + QStringLiteral(".htm"));
}

void TMainForm::StartSelectedLab()
{
    if (m_ui->tvTreeView->selectedItems().isEmpty()) {
        vantrel::MessageService::information(this, QStringLiteral("Please select a lab first!"));
        return;
    }
    // A disabled lab is ignored without a message.
    if (!m_selectedLab->Enabled)
        return;
    hide();
    // Loaded again so the lab window opens in exercise mode on the selected lab, whatever state it
    // was left in; this window stays hidden until the modal run ends.
    labWindow()->LoadLab(m_currentCourse, m_currentTopic, m_selectedLab);
    labWindow()->exec();
    show();
}

void TMainForm::showPopupMenu(const QPoint &position)
{
    QTreeWidget *list = m_ui->tvTreeView;
    // A right click selects what it hits, and clears the selection on empty space.
    if (QTreeWidgetItem *item = list->itemAt(position))
        list->setCurrentItem(item);
    else
        list->clearSelection();
    // The position comes in the viewport's coordinates, so the viewport maps it to the screen.
    m_popupMenu->popup(list->viewport()->mapToGlobal(position));
}

void TMainForm::markSelectedLab(bool completed)
{
    const QList<QTreeWidgetItem *> selected = m_ui->tvTreeView->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.first();
    const NotesStore store(notesFile());
    QString error;
    // The mark changes only once the store holds it, so the list never shows what was not kept.
    if (!store.SetSimComplete(m_selectedLab->Id, completed, &error) || !store.SetSolComplete(m_selectedLab->Id, completed, &error)) {
        vantrel::MessageService::error(this, error);
        return;
    }
    // The Checked mark is kept as it was; only Unread or Completed is set.
    setStateMark(item, item->data(0, NodeRoles::ImageIndex).toInt(), int(completed ? LabMark::Completed : LabMark::Unread),
                 item->data(0, NodeRoles::Checked).toBool());
}

void TMainForm::confirmExit()
{
    // Closes only after the learner confirms.
    if (vantrel::MessageService::confirm(this, QStringLiteral("Are you sure you wish to exit?")))
        close();
}

void TMainForm::showProgressReport()
{
    progressDialog()->exec();
}

} // namespace labnavigator
