#pragma once

#include <QStackedWidget>

#include "model/TBaseADSObject.h"

class QAbstractItemView;
class QItemSelection;
class QItemSelectionModel;
class QListView;
class QTreeView;

namespace adsconsole {

class ConsoleListModel;

/**
 * The console's result list (lvListView): one list of items shown in one of
 * four styles. The report style is a tree view with the three columns; the
 * icon, small-icon and list styles are a list view. Both show the same model
 * and share one selection, so changing the style keeps the items selected.
 */
class ConsoleListView final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleListView)
public:
    enum class ViewStyle { LargeIcons, SmallIcons, List, Report };

    explicit ConsoleListView(QWidget *parent = nullptr);

    ConsoleListModel *model() const { return m_model; }
    QItemSelectionModel *selectionModel() const { return m_selection; }
    QTreeView *reportView() const { return m_report; }
    QListView *iconView() const { return m_icons; }
    /** The view that shows the current style. */
    QAbstractItemView *currentView() const;

    ViewStyle viewStyle() const { return m_style; }
    void setViewStyle(ViewStyle style);

    /** The first selected item's object, in list order, or nullptr. */
    TBaseADSObject *selectedObject() const;
    bool hasSelection() const;
    /** Selects the object's item alone (nothing when it is not listed here). */
    void selectObject(const TBaseADSObject *object);
    /** Selects the object's item as a learner's click does: it becomes current even when it was selected already. */
    void clickObject(TBaseADSObject *object);
    /** Starts editing the first selected item's caption; false when it may not be edited. */
    bool editSelected();
    /** Sets the accessible name of the views (the description bar's text). */
    void setAccessibleNames(const QString &name);

signals:
    /** The selection changed while an item is selected, or a selected item was clicked: that item's object. */
    void selectedObjectChanged(TBaseADSObject *object);
    /** A right-click or menu key: the object under the mouse, or nullptr over empty space. */
    void contextMenuWanted(const QPoint &globalPos, TBaseADSObject *object);
    /** A double-click on the list. */
    void doubleClicked();

private:
    void setUpView(QAbstractItemView *view);
    void onSelectionChanged(const QItemSelection &selected);

    ConsoleListModel *m_model;
    QTreeView *m_report;
    QListView *m_icons;
    QItemSelectionModel *m_selection;
    ViewStyle m_style = ViewStyle::Report;
};

} // namespace adsconsole
