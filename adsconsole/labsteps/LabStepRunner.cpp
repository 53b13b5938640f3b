#include "labsteps/LabStepRunner.h"

#include "console/ConsoleProgram.h"

#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleProgram.h"
#include "console/ConsoleTreeModel.h"
#include "console/TMainForm.h"
#include "model/Directory.h"
#include "model/ObjectPath.h"
#include "model/ServerPromotion.h"
#include "model/TADSGenericContainer.h"
#include "model/TBaseADSObject.h"
#include "sheets/SheetPageControl.h"
#include "widgets/ImageComboBox.h"
#include "widgets/IpAddressEdit.h"
#include "widgets/MenuButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <utility>

namespace adsconsole {

namespace {

/** A caption as read: without its mnemonic marks. */
QString plain(QString caption)
{
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

QPoint centreOf(const QAbstractItemView *view, const QModelIndex &index)
{
    return view->viewport()->mapToGlobal(view->visualRect(index).center());
}

/** The visible entry of a menu that reads caption, or nullptr. */
QAction *entryIn(const QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions())
        if (action->isVisible() && !action->isSeparator() && plain(action->text()) == caption)
            return action;
    return nullptr;
}

/** A press and release of the left button at a point of a widget, as a learner's click. */
void clickAt(QWidget *widget, QPoint local)
{
    const QPoint global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

/**
 * The first row of a tree read by a path of captions ("Lyon|Servers"): its
 * own text is the last one, its nearest ancestors' texts those before it.
 */
QTreeWidgetItem *itemAt(const QTreeWidget *tree, const QString &path)
{
    const QStringList names = path.split(u'|');
    for (QTreeWidgetItem *item : tree->findItems(names.last(), Qt::MatchExactly | Qt::MatchRecursive)) {
        const QTreeWidgetItem *up = item->parent();
        qsizetype matched = names.size() - 1;
        while (matched > 0 && up && up->text(0) == names[matched - 1]) {
            --matched;
            up = up->parent();
        }
        if (matched == 0)
            return item;
    }
    return nullptr;
}

/** The first row of a list that reads text, or nullptr. */
QListWidgetItem *itemAt(const QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

/** Runs an act once the current step has returned, so that a modal window it opens does not block the runner. */
void later(QObject *context, std::function<void()> act)
{
    QTimer::singleShot(0, context, std::move(act));
}

/** Types text into the focused part of a control, key by key, as a keyboard would. */
void typeInto(QWidget *control, const QString &text)
{
    if (auto *address = qobject_cast<IpAddressEdit *>(control))
        address->clear();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    control->setFocus(Qt::ShortcutFocusReason);
    for (const QChar character : text) {
        // Fields that move the focus on (an address's parts) receive the next key where the focus went.
        QWidget *receiver = control->window()->focusWidget();
        if (!receiver || (receiver != control && !control->isAncestorOf(receiver)))
            receiver = control->focusProxy() ? control->focusProxy() : control;
        const int key = character == u'.' ? int(Qt::Key_Period) : character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(receiver, &press);
        QApplication::sendEvent(receiver, &release);
    }
}

} // namespace

LabStepRunner::LabStepRunner(TMainForm &form, QObject *parent)
    : QObject(parent)
    , m_form(&form)
{
}

LabStepRunner::LabStepRunner(ConsoleProgram &program, QObject *parent)
    : QObject(parent)
    , m_program(&program)
    , m_form(&program.mainForm())
{
}

void LabStepRunner::start(const LabStepScript &script, Allowed allowed)
{
    m_steps = script.steps();
    m_next = 0;
    m_running = true;
    m_waited.start();
    const LabStep *setupStep = script.firstSetupStep();
    if (allowed == Allowed::LearnerSteps && setupStep) {
        QTimer::singleShot(0, this, [this, refused = setupStep->describe()] {
            finish(refused + QStringLiteral(": only a setup script may do this; a learner cannot do it in the console"));
        });
        return;
    }
    QTimer::singleShot(0, this, &LabStepRunner::attemptCurrent);
}

LabStepRunner::Verb LabStepRunner::verbFor(LabVerb verb)
{
    // Steps on the console's own tree, list and menus wait until no dialog is open.
    switch (verb) {
    case LabVerb::Say: return {&LabStepRunner::say, false};
    case LabVerb::Console: return {&LabStepRunner::console, true};
    case LabVerb::Select: return {&LabStepRunner::select, true};
    case LabVerb::Pick: return {&LabStepRunner::pick, true};
    case LabVerb::Action: return {&LabStepRunner::action, true};
    case LabVerb::Menu: return {&LabStepRunner::menu, true};
    case LabVerb::Window: return {&LabStepRunner::window, false};
    case LabVerb::Type: return {&LabStepRunner::type, false};
    case LabVerb::Row: return {&LabStepRunner::row, false};
    case LabVerb::Check: return {&LabStepRunner::check, false};
    case LabVerb::Tab: return {&LabStepRunner::tab, false};
    case LabVerb::Click: return {&LabStepRunner::click, false};
    case LabVerb::Answer: return {&LabStepRunner::answer, false};
    case LabVerb::Rename: return {&LabStepRunner::rename, false};
    case LabVerb::Promote: return {&LabStepRunner::promote, true};
    }
    Q_UNREACHABLE();
}

LabStepRunner::Found LabStepRunner::notYet(const QString &why)
{
    return {Outcome::NotYet, why, {}, {}, true, {}};
}

LabStepRunner::Found LabStepRunner::failed(const QString &why)
{
    return {Outcome::Failed, why, {}, {}, true, {}};
}

LabStepRunner::Found LabStepRunner::ready(QPoint point, std::function<void()> act)
{
    return {Outcome::Ready, {}, point, std::move(act), true, {}};
}

LabStepRunner::Found LabStepRunner::followedBy(Found gesture, std::function<Found()> then)
{
    gesture.then = std::move(then);
    return gesture;
}

void LabStepRunner::attemptCurrent()
{
    if (!m_running)
        return;
    if (m_next >= m_steps.size()) {
        finish({});
        return;
    }
    const LabStep &step = m_steps[m_next];
    const Verb verb = verbFor(step.verb);
    Found found = m_rest ? m_rest()
        : verb.onConsole && QApplication::activeModalWidget() ? notYet(QStringLiteral("a dialog is still open"))
                                                              : (this->*verb.find)(step);
    if (found.outcome == Outcome::NotYet && m_waited.elapsed() < m_patienceMs) {
        QTimer::singleShot(10, this, &LabStepRunner::attemptCurrent);
        return;
    }
    if (found.outcome != Outcome::Ready) {
        finish(step.describe() + QStringLiteral(": ") + found.why);
        return;
    }
    emit stepStarting(step, found.point, found.click);
    m_rest = std::move(found.then);
    if (found.act)
        found.act();
    if (!m_rest)
        ++m_next;
    m_waited.start();
    QTimer::singleShot(m_pauseMs, this, &LabStepRunner::attemptCurrent);
}

void LabStepRunner::finish(const QString &failure)
{
    m_running = false;
    m_rest = {};
    // A step that failed in a menu leaves it open; it goes, as a learner's Escape would take it.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    emit finished(failure);
}

QWidget *LabStepRunner::scope() const
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : m_form;
}

QWidget *LabStepRunner::control(const LabStep &step) const
{
    QWidget *window = scope();
    if (window->objectName() == step.control)
        return window;
    for (QWidget *candidate : window->findChildren<QWidget *>(step.control))
        if (candidate->isVisible())
            return candidate;
    // A button may be named by its caption as well.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible() && plain(button->text()) == step.control)
            return button;
    return nullptr;
}

LabStepRunner::Found LabStepRunner::say(const LabStep &)
{
    return ready(centreOf(scope()), {});
}

LabStepRunner::Found LabStepRunner::select(const LabStep &step)
{
    TBaseADSObject *object = m_form->directory().Root();
    for (const QString &name : step.text.split(u'/')) {
        TBaseADSObject *next = nullptr;
        for (TBaseADSObject *child : std::as_const(object->Children))
            if (child->Name == name)
                next = child;
        if (!next)
            return notYet(QStringLiteral("no object \"%1\"").arg(name));
        object = next;
    }
    return openBranchesTo(object);
}

LabStepRunner::Found LabStepRunner::openBranchesTo(TBaseADSObject *object)
{
    QTreeView *tree = m_form->treeView();
    const QModelIndex node = m_form->treeModel()->indexOf(object);
    if (!node.isValid())
        return notYet(QStringLiteral("the tree shows no \"%1\"").arg(object->Name));
    // Branches open from the top down, one click each, as a learner opens them.
    QModelIndex closed;
    for (QModelIndex up = node.parent(); up.isValid(); up = up.parent())
        if (!tree->isExpanded(up))
            closed = up;
    if (closed.isValid()) {
        tree->scrollTo(closed);
        const QRect row = tree->visualRect(closed);
        // A branch is opened at its box left of the name; a top node without one by a double-click on its name.
        const bool boxed = closed.parent().isValid() || tree->rootIsDecorated();
        const QPoint point = boxed ? QPoint(row.left() - tree->indentation() / 2, row.center().y()) : row.center();
        return followedBy(ready(tree->viewport()->mapToGlobal(point), [tree, closed = QPersistentModelIndex(closed)] {
                              tree->expand(closed);
                          }),
                          [this, object] { return openBranchesTo(object); });
    }
    tree->scrollTo(node);
    return ready(centreOf(tree, node), [this, tree, object] {
        // As a learner's click: the node becomes current even when it was selected already.
        if (m_form->selectNode(object))
            emit tree->clicked(m_form->treeModel()->indexOf(object));
    });
}

LabStepRunner::Found LabStepRunner::pick(const LabStep &step)
{
    ConsoleListView *list = m_form->listView();
    ConsoleListModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        TBaseADSObject *object = model->objectAt(index);
        if (object && object->Name == step.text)
            return ready(centreOf(list->currentView(), index), [list, object] { list->clickObject(object); });
    }
    return notYet(QStringLiteral("the list shows no \"%1\"").arg(step.text));
}

LabStepRunner::Found LabStepRunner::action(const LabStep &step)
{
    return popUpContextMenu(step.text.split(u'|'));
}

LabStepRunner::Found LabStepRunner::popUpContextMenu(const QStringList &path)
{
    // The menu pops up where the learner sees the current object chosen: its item in the list, else its node.
    const TBaseADSObject *current = m_form->currentObject();
    ConsoleListView *list = m_form->listView();
    QAbstractItemView *view = nullptr;
    QModelIndex index;
    if (current && list->selectedObject() == current) {
        view = list->currentView();
        index = list->model()->index(list->model()->rowOf(current), 0);
    } else if (current) {
        view = m_form->treeView();
        index = m_form->treeModel()->indexOf(current);
    }
    if (!view || !index.isValid())
        return notYet(QStringLiteral("nothing is selected to right-click"));
    view->scrollTo(index);
    const QPoint local = view->visualRect(index).center();
    return followedBy(ready(view->viewport()->mapToGlobal(local), [view, local] {
                          QContextMenuEvent rightClick(QContextMenuEvent::Mouse, local, view->viewport()->mapToGlobal(local));
                          QApplication::sendEvent(view->viewport(), &rightClick);
                      }),
                      [this, path]() -> Found {
                          QMenu *menu = m_form->currentMenu();
                          if (!menu || QApplication::activePopupWidget() != menu)
                              return notYet(QStringLiteral("the context menu did not open"));
                          return chooseEntry(menu, path);
                      });
}

LabStepRunner::Found LabStepRunner::chooseEntry(QMenu *menu, const QStringList &path)
{
    QAction *entry = entryIn(menu, path.first());
    if (!entry)
        return failed(QStringLiteral("the menu has no entry \"%1\"").arg(path.first()));
    if (!entry->isEnabled())
        return failed(QStringLiteral("the entry \"%1\" is disabled").arg(path.first()));
    if (entry->menu() && path.size() == 1)
        return failed(QStringLiteral("\"%1\" only opens a submenu").arg(path.first()));
    if (!entry->menu() && path.size() > 1)
        return failed(QStringLiteral("\"%1\" has no submenu").arg(path.first()));
    // The pointer rests on the entry, which lights it up and opens its submenu; the last one is clicked then.
    std::function<Found()> next;
    if (entry->menu())
        next = [this, submenu = QPointer<QMenu>(entry->menu()), path]() -> Found {
            if (!submenu || !submenu->isVisible())
                return notYet(QStringLiteral("the submenu did not open"));
            return chooseEntry(submenu, path.mid(1));
        };
    else
        next = [this, menu = QPointer<QMenu>(menu), entry = QPointer<QAction>(entry)] { return clickEntry(menu, entry); };
    Found rest = followedBy(ready(menu->mapToGlobal(menu->actionGeometry(entry).center()),
                                  [menu, entry] { menu->setActiveAction(entry); }),
                            std::move(next));
    rest.click = false;
    return rest;
}

LabStepRunner::Found LabStepRunner::clickEntry(QMenu *menu, QAction *entry)
{
    if (!menu || !entry || !menu->isVisible())
        return failed(QStringLiteral("the menu closed"));
    const QPoint local = menu->actionGeometry(entry).center();
    // The click runs what the entry does, which may open a modal window: after this step has returned.
    return ready(menu->mapToGlobal(local), [menu, local] { later(menu, [menu, local] { clickAt(menu, local); }); });
}

LabStepRunner::Found LabStepRunner::menu(const LabStep &step)
{
    QStringList path = step.text.split(u'|');
    const QString top = path.takeFirst();
    for (MenuButton *button : m_form->findChildren<MenuButton *>()) {
        if (!button->isVisible() || plain(button->text()) != top)
            continue;
        if (path.isEmpty() || !button->menu())
            return failed(QStringLiteral("no entry is named under \"%1\"").arg(top));
        // The button drops its menu down and waits in it until an entry is chosen: after this step has returned.
        return followedBy(ready(centreOf(button), [this, button] { later(m_form, [button] { button->showMenu(); }); }),
                          [this, menu = QPointer<QMenu>(button->menu()), path]() -> Found {
                              if (!menu || QApplication::activePopupWidget() != menu)
                                  return notYet(QStringLiteral("the menu did not drop down"));
                              return chooseEntry(menu, path);
                          });
    }
    return failed(QStringLiteral("no menu \"%1\"").arg(top));
}

LabStepRunner::Found LabStepRunner::window(const LabStep &step)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal->objectName() != step.text)
        return notYet(QStringLiteral("the window did not come"));
    return ready(centreOf(modal), {});
}

LabStepRunner::Found LabStepRunner::type(const LabStep &step)
{
    QWidget *target = control(step);
    if (!target || !target->isEnabled())
        return notYet(QStringLiteral("no enabled control to type into"));
    return ready(centreOf(target), [target, text = step.text] { typeInto(target, text); });
}

LabStepRunner::Found LabStepRunner::row(const LabStep &step)
{
    QWidget *target = control(step);
    if (auto *tree = qobject_cast<QTreeWidget *>(target)) {
        QTreeWidgetItem *item = itemAt(tree, step.text);
        if (!item)
            return notYet(QStringLiteral("no such row"));
        for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->scrollToItem(item);
        return ready(centreOf(tree, tree->indexFromItem(item)), [tree, item] {
                    tree->setCurrentItem(item);
                    item->setSelected(true);
                });
    }
    if (auto *list = qobject_cast<QListWidget *>(target)) {
        QListWidgetItem *item = itemAt(list, step.text);
        if (!item)
            return notYet(QStringLiteral("no such row"));
        return ready(centreOf(list, list->indexFromItem(item)), [list, item] { list->setCurrentItem(item); });
    }
    if (auto *combo = qobject_cast<QComboBox *>(target)) {
        int index = combo->findText(step.text);
        // An image combo box keeps its picture's number in each entry's text and shows only the caption.
        if (index < 0 && qobject_cast<ImageComboBox *>(combo))
            for (int entry = 0; entry < combo->count() && index < 0; ++entry)
                if (ImageComboBox::captionOf(combo->itemText(entry)).trimmed() == step.text)
                    index = entry;
        if (index < 0)
            return notYet(QStringLiteral("no such entry"));
        return ready(centreOf(combo), [combo, index] {
                    combo->setCurrentIndex(index);
                    emit combo->activated(index);
                });
    }
    return notYet(QStringLiteral("no list, tree or combo box of that name"));
}

LabStepRunner::Found LabStepRunner::check(const LabStep &step)
{
    QWidget *target = control(step);
    if (auto *box = qobject_cast<QAbstractButton *>(target); box && step.text.isEmpty()) {
        if (!box->isEnabled())
            return notYet(QStringLiteral("the box is disabled"));
        // Posted, as a click on a button is: checking a box may ask first, in a message that a later step answers.
        return ready(centreOf(box), [box] {
                    later(box, [box] {
                        if (!box->isChecked())
                            box->click();
                    });
                });
    }
    if (auto *list = qobject_cast<QListWidget *>(target)) {
        QListWidgetItem *item = itemAt(list, step.text);
        if (!item)
            return notYet(QStringLiteral("no such row"));
        return ready(centreOf(list, list->indexFromItem(item)), [item] { item->setCheckState(Qt::Checked); });
    }
    if (auto *tree = qobject_cast<QTreeWidget *>(target)) {
        QTreeWidgetItem *item = itemAt(tree, step.text);
        if (!item)
            return notYet(QStringLiteral("no such row"));
        return ready(centreOf(tree, tree->indexFromItem(item)), [item] { item->setCheckState(0, Qt::Checked); });
    }
    return notYet(QStringLiteral("nothing of that name to check"));
}

LabStepRunner::Found LabStepRunner::tab(const LabStep &step)
{
    // A tab bar of its own (Add a Group Policy Object Link's scopes) has no pages behind it.
    if (auto *bar = qobject_cast<QTabBar *>(control(step))) {
        for (int index = 0; index < bar->count(); ++index)
            if (bar->isTabVisible(index) && plain(bar->tabText(index)) == step.text)
                return ready(bar->mapToGlobal(bar->tabRect(index).center()), [bar, index] { bar->setCurrentIndex(index); });
        return failed(QStringLiteral("no such page"));
    }
    auto *pages = qobject_cast<QTabWidget *>(control(step));
    if (!pages)
        return notYet(QStringLiteral("no page control of that name"));
    // A sheet's tabs stand in rows, which the tab bar's own tabRect() does not know.
    auto *sheetPages = qobject_cast<SheetPageControl *>(pages);
    for (int index = 0; index < pages->count(); ++index)
        if (pages->isTabVisible(index) && plain(pages->tabText(index)) == step.text)
            return ready(pages->tabBar()->mapToGlobal(
                             (sheetPages ? sheetPages->tabRectInRows(index) : pages->tabBar()->tabRect(index)).center()),
                    [pages, index] { pages->setCurrentIndex(index); });
    return failed(QStringLiteral("no such page"));
}

LabStepRunner::Found LabStepRunner::click(const LabStep &step)
{
    auto *button = qobject_cast<QAbstractButton *>(control(step));
    if (!button || !button->isEnabled())
        return notYet(QStringLiteral("no enabled button of that name"));
    return ready(centreOf(button), [button] { later(button, [button] { button->click(); }); });
}

LabStepRunner::Found LabStepRunner::answer(const LabStep &step)
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return notYet(QStringLiteral("no message came"));
    for (QAbstractButton *button : box->buttons())
        if (plain(button->text()) == step.text)
            return ready(centreOf(button), [button] { later(button, [button] { button->click(); }); });
    return failed(QStringLiteral("the message has no such button"));
}

LabStepRunner::Found LabStepRunner::rename(const LabStep &step)
{
    // Rename opens an editor in place of the name, in the list or in the tree; the
    // window may not hold the focus (a film is made offscreen), so look for the editor itself.
    QLineEdit *editor = nullptr;
    for (QAbstractItemView *view : m_form->findChildren<QAbstractItemView *>())
        if (view->isVisible())
            for (QLineEdit *candidate : view->viewport()->findChildren<QLineEdit *>())
                if (candidate->isVisible())
                    editor = candidate;
    if (!editor)
        return notYet(QStringLiteral("no name is being edited"));
    return ready(centreOf(editor), [this, editor, text = step.text] {
        typeInto(editor, text);
        // The window a rename opens (a user's, a group's) is modal: press Enter once this step is done.
        later(m_form, [editor] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(editor, &press);
        });
    });
}

LabStepRunner::Found LabStepRunner::console(const LabStep &step)
{
    for (const ConsoleView view : AllConsoleViews) {
        if (ConsoleScope(view).startMenuName() != step.text)
            continue;
        if (!m_program)
            return failed(QStringLiteral("only this console's window is at hand"));
        // Opened as the desktop's Start menu does: in the running program, over the same directory.
        return ready(centreOf(m_form), [this, view] {
            m_program->open(view);
            m_form = &m_program->window(view);
        });
    }
    return failed(QStringLiteral("no console is called \"%1\"").arg(step.text));
}

LabStepRunner::Found LabStepRunner::promote(const LabStep &step)
{
    TBaseADSObject *object = ObjectAtPath(m_form->directory().Root(), step.text);
    if (!object)
        return notYet(QStringLiteral("nothing is at that path"));
    auto *server = dynamic_cast<TADSServer *>(object);
    if (!server)
        return failed(QStringLiteral("\"%1\" is no server").arg(object->Name));
    if (NtdsSettingsOf(*server))
        return failed(QStringLiteral("Active Directory is installed on \"%1\" already").arg(server->Name));
    // Done on the computer itself, not in the console: the console only shows the result.
    return ready(centreOf(m_form), [this, server] {
        PromoteServer(m_form->directory(), *server);
        m_form->refill();
    });
}

} // namespace adsconsole
