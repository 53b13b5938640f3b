#include "console/ConsoleListView.h"

#include "console/ConsoleListModel.h"
#include "widgets/ConsoleImages.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QTreeView>

namespace adsconsole {

ConsoleListView::ConsoleListView(QWidget *parent)
    : QStackedWidget(parent)
    , m_model(new ConsoleListModel(this))
    , m_report(new QTreeView(this))
    , m_icons(new QListView(this))
{
    m_report->setObjectName(QStringLiteral("lvListViewReport"));
    m_report->setRootIsDecorated(false);
    m_report->setItemsExpandable(false);
    m_report->setUniformRowHeights(true);
    m_report->setAllColumnsShowFocus(false);
    m_report->setModel(m_model);
    m_report->header()->setStretchLastSection(false);
    m_report->header()->setSectionsMovable(false);
    m_report->setColumnWidth(ConsoleListModel::NameColumn, 150);
    m_report->setColumnWidth(ConsoleListModel::TypeColumn, 150);
    m_report->setColumnWidth(ConsoleListModel::DescriptionColumn, 200);

    m_icons->setObjectName(QStringLiteral("lvListViewIcons"));
    m_icons->setModel(m_model);
    m_icons->setModelColumn(ConsoleListModel::NameColumn);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);
    m_icons->setWrapping(true);
    // The icon and list styles measure every caption; thousands of items are laid out a batch at a time.
    m_icons->setLayoutMode(QListView::Batched);
    m_icons->setBatchSize(500);
    // A click selects the whole row there too, so every style reports the same selected object.
    m_icons->setSelectionBehavior(QAbstractItemView::SelectRows);

    // One selection for both views.
    m_selection = m_report->selectionModel();
    m_icons->setSelectionModel(m_selection);
    connect(m_selection, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) { onSelectionChanged(selected); });

    setUpView(m_report);
    setUpView(m_icons);
    addWidget(m_icons);
    addWidget(m_report);
    setCurrentWidget(m_report);
    setFocusProxy(m_report);
}

void ConsoleListView::setUpView(QAbstractItemView *view)
{
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &pos) {
        emit contextMenuWanted(view->viewport()->mapToGlobal(pos), m_model->objectAt(view->indexAt(pos)));
    });
    connect(view, &QAbstractItemView::doubleClicked, this, &ConsoleListView::doubleClicked);
    // A click on an item that was selected already changes no selection, yet makes that item current again.
    connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        TBaseADSObject *object = m_model->objectAt(index);
        if (object && m_selection->isRowSelected(index.row()))
            emit selectedObjectChanged(object);
    });
}

QAbstractItemView *ConsoleListView::currentView() const
{
    return m_style == ViewStyle::Report ? static_cast<QAbstractItemView *>(m_report) : m_icons;
}

void ConsoleListView::setViewStyle(ViewStyle style)
{
    m_style = style;
    const int size = style == ViewStyle::LargeIcons ? ConsoleImages::LargeSize : ConsoleImages::SmallSize;
    if (style != ViewStyle::Report) {
        m_icons->setViewMode(style == ViewStyle::LargeIcons ? QListView::IconMode : QListView::ListMode);
        // Small icons run in rows, the list style in columns.
        m_icons->setFlow(style == ViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
        m_icons->setIconSize(QSize(size, size));
        m_icons->setGridSize(style == ViewStyle::LargeIcons ? QSize(80, 64) : QSize());
        m_icons->setMovement(QListView::Static);
        m_icons->setWrapping(true);
        m_icons->setSpacing(style == ViewStyle::LargeIcons ? 0 : 2);
        m_icons->setWordWrap(style == ViewStyle::LargeIcons);
        // Large icons stand in a fixed grid, so every item has the grid's size.
        m_icons->setUniformItemSizes(style == ViewStyle::LargeIcons);
    }
    const bool focused = currentWidget()->hasFocus();
    setCurrentWidget(currentView());
    setFocusProxy(currentView());
    if (focused)
        currentView()->setFocus();
}

TBaseADSObject *ConsoleListView::selectedObject() const
{
    int first = -1;
    for (const QModelIndex &index : m_selection->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first < 0 ? nullptr : m_model->objectAt(m_model->index(first, 0));
}

bool ConsoleListView::hasSelection() const
{
    return m_selection->hasSelection();
}

void ConsoleListView::selectObject(const TBaseADSObject *object)
{
    const int row = m_model->rowOf(object);
    if (row < 0)
        return;
    m_selection->setCurrentIndex(m_model->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ConsoleListView::clickObject(TBaseADSObject *object)
{
    selectObject(object);
    if (m_selection->isRowSelected(m_model->rowOf(object)))
        emit selectedObjectChanged(object);
}

bool ConsoleListView::editSelected()
{
    const TBaseADSObject *object = selectedObject();
    if (!object)
        return false;
    const QModelIndex index = m_model->index(m_model->rowOf(object), ConsoleListModel::NameColumn);
    if (!(m_model->flags(index) & Qt::ItemIsEditable))
        return false;
    currentView()->setFocus();
    currentView()->edit(index);
    return true;
}

void ConsoleListView::setAccessibleNames(const QString &name)
{
    setAccessibleName(name);
    m_report->setAccessibleName(name);
    m_icons->setAccessibleName(name);
}

void ConsoleListView::onSelectionChanged(const QItemSelection &selected)
{
    if (!m_selection->hasSelection())
        return;
    // The changed item: the newly selected one; after a deselection, the first still selected.
    TBaseADSObject *object = selected.isEmpty() ? selectedObject() : m_model->objectAt(selected.first().topLeft());
    if (object)
        emit selectedObjectChanged(object);
}

} // namespace adsconsole
