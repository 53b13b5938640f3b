#include "sheets/security/TfSecurityFrame.h"

#include "ui_TfSecurityFrame.h"

#include "model/ClassFilter.h"
#include "model/PrincipalDisplayName.h"
#include "model/Directory.h"
#include "pickers/TfSelect.h"
#include "platform/MessageService.h"
#include "widgets/ConsoleImages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>

#include <algorithm>

namespace adsconsole {

namespace {

constexpr int EntryRole = Qt::UserRole;
constexpr int AllowColumn = 1;
constexpr int DenyColumn = 2;

/** A check-box picture drawn by the current style, checked or not. */
QIcon checkPicture(const QWidget *widget, bool checked)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    const int size = widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    option.rect = QRect(0, 0, size, size);
    option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    return QIcon(picture);
}

} // namespace

TfSecurityFrame::TfSecurityFrame(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::TfSecurityFrame>())
{
    m_ui->setupUi(this);
    m_ui->lvPrincipals->sortByColumn(0, Qt::AscendingOrder);
    m_ui->lvPermissions->header()->setStretchLastSection(false);
    m_ui->lvPermissions->setColumnWidth(0, 260);
    m_ui->lvPermissions->setColumnWidth(AllowColumn, 49);
    m_ui->lvPermissions->setColumnWidth(DenyColumn, 40);
    // The captions "Allow" and "Deny" stand above their columns, which start after the list's frame and first column.
    m_ui->lblPermissions->setFixedWidth(m_ui->lvPermissions->frameWidth() + m_ui->lvPermissions->columnWidth(0));
    m_ui->lvPermissions->viewport()->installEventFilter(this);
    m_ui->lvPermissions->installEventFilter(this);
    connect(m_ui->lvPrincipals, &QTreeWidget::currentItemChanged, this, &TfSecurityFrame::showPermissions);
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &TfSecurityFrame::addPressed);
    connect(m_ui->btnRemove, &QPushButton::clicked, this, &TfSecurityFrame::removePressed);
}

TfSecurityFrame::~TfSecurityFrame() = default;

void TfSecurityFrame::setInheritBoxShown(bool shown)
{
    m_ui->cbInherit->setVisible(shown);
}

void TfSecurityFrame::setAdvanced(std::function<void(QWidget *)> show)
{
    m_ui->btnAdvanced->setEnabled(true);
    connect(m_ui->btnAdvanced, &QPushButton::clicked, this, [this, show = std::move(show)] { show(this); });
}

QTreeWidgetItem *TfSecurityFrame::addRow(const TBaseADSObject &principal, TAClObject *entry)
{
    auto *row = new QTreeWidgetItem({PrincipalDisplayName(&principal)});
    row->setIcon(0, ConsoleImages::objectIcon(principal.ImageIndex));
    row->setData(0, EntryRole, QVariant::fromValue(static_cast<void *>(entry)));
    m_ui->lvPrincipals->addTopLevelItem(row);
    return row;
}

TAClObject *TfSecurityFrame::selectedEntry() const
{
    const QTreeWidgetItem *row = m_ui->lvPrincipals->currentItem();
    return row ? static_cast<TAClObject *>(row->data(0, EntryRole).value<void *>()) : nullptr;
}

void TfSecurityFrame::load(TBaseADSObject &object)
{
    m_object = &object;
    m_ui->cbInherit->setChecked(object.InheritPermissions);
    m_ui->lvPrincipals->clear();
    m_entries.clear();
    for (const auto &entry : object.AccessEntries)
        m_entries.push_back(entry->Copy());
    if (const Directory *directory = object.OwningDirectory()) {
        for (const auto &entry : m_entries) {
            if (const TBaseADSObject *principal = directory->FindById(entry->PrincipalId))
                addRow(*principal, entry.get());
        }
    }
    m_ui->lvPrincipals->setCurrentItem(m_ui->lvPrincipals->topLevelItem(0));
    showPermissions();
}

void TfSecurityFrame::save(TBaseADSObject &object)
{
    object.InheritPermissions = m_ui->cbInherit->isChecked();
    // The object gets copies: the page goes on editing its own after Apply.
    object.AccessEntries.clear();
    for (const auto &entry : m_entries)
        object.AccessEntries.push_back(entry->Copy());
}

void TfSecurityFrame::showPermissions()
{
    m_ui->lvPermissions->clear();
    const TAClObject *entry = selectedEntry();
    if (!entry)
        return;
    for (const auto &line : entry->Permissions)
        new QTreeWidgetItem(m_ui->lvPermissions, {line->Name});
    showLineStates();
}

void TfSecurityFrame::showLineStates()
{
    const TAClObject *entry = selectedEntry();
    if (!entry)
        return;
    const QIcon checked = checkPicture(m_ui->lvPermissions, true);
    const QIcon unchecked = checkPicture(m_ui->lvPermissions, false);
    const int rows = std::min(m_ui->lvPermissions->topLevelItemCount(), int(entry->Permissions.size()));
    for (int index = 0; index < rows; ++index) {
        const TPermission &line = *entry->Permissions[std::size_t(index)];
        QTreeWidgetItem *row = m_ui->lvPermissions->topLevelItem(index);
        row->setIcon(AllowColumn, line.Allow ? checked : unchecked);
        row->setIcon(DenyColumn, line.Deny ? checked : unchecked);
        // The pictures carry the state; assistive technology reads it as text, with the line's name beside it.
        row->setData(AllowColumn, Qt::AccessibleTextRole, line.Allow ? QStringLiteral("Allow: checked") : QStringLiteral("Allow: not checked"));
        row->setData(DenyColumn, Qt::AccessibleTextRole, line.Deny ? QStringLiteral("Deny: checked") : QStringLiteral("Deny: not checked"));
        row->setData(AllowColumn, Qt::AccessibleDescriptionRole, line.Name);
        row->setData(DenyColumn, Qt::AccessibleDescriptionRole, line.Name);
    }
}

bool TfSecurityFrame::eventFilter(QObject *watched, QEvent *event)
{
    QTreeWidget *list = m_ui->lvPermissions;
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton)
            permissionClicked(press->position().toPoint());
    } else if (watched == list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            // The arrow keys move between a line's cells; Space acts on the current one as a click there would.
            const QModelIndex current = list->currentIndex();
            if (current.isValid() && current.column() != 0)
                toggleLine(current.row(), current.column() == AllowColumn ? Cell::Allow : Cell::Deny);
            return true;
        }
    }
    return SheetPage::eventFilter(watched, event);
}

void TfSecurityFrame::permissionClicked(const QPoint &position)
{
    QTreeWidgetItem *row = m_ui->lvPermissions->itemAt(position);
    if (!row)
        return;
    // The column follows from the position alone: a wide Deny cell still counts as Deny.
    const int x = position.x() + m_ui->lvPermissions->horizontalScrollBar()->value();
    const int permissionEnd = m_ui->lvPermissions->columnWidth(0);
    const int allowEnd = permissionEnd + m_ui->lvPermissions->columnWidth(AllowColumn);
    if (x < permissionEnd)
        return;
    toggleLine(m_ui->lvPermissions->indexOfTopLevelItem(row), x < allowEnd ? Cell::Allow : Cell::Deny);
}

void TfSecurityFrame::toggleLine(int index, Cell cell)
{
    TAClObject *entry = selectedEntry();
    if (!entry || index < 0 || std::size_t(index) >= entry->Permissions.size())
        return;
    TPermission &clicked = *entry->Permissions[std::size_t(index)];
    setCell(clicked, cell);
    if (clicked.FullControl) {
        for (const auto &line : entry->Permissions) {
            if (cell == Cell::Allow) {
                line->Allow = clicked.Allow;
                line->Deny = false;
            } else {
                line->Deny = clicked.Deny;
                line->Allow = false;
            }
        }
    }
    showLineStates();
    emit changed();
}

void TfSecurityFrame::setCell(TPermission &line, Cell cell)
{
    if (cell == Cell::Allow) {
        line.Deny = false;
        line.Allow = !line.Allow;
    } else {
        line.Allow = false;
        line.Deny = !line.Deny;
    }
}

void TfSecurityFrame::addPressed()
{
    const Directory *directory = m_object ? m_object->OwningDirectory() : nullptr;
    if (!directory)
        return;
    TfSelect picker(this);
    picker.setup(*directory, ClassFilter::UsersAndGroups);
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const QString &id : picker.resultIds()) {
        const TBaseADSObject *principal = directory->FindById(id);
        if (!principal)
            continue;
        // Whole captions are compared: a name that merely occurs inside another caption is a different principal.
        if (!m_ui->lvPrincipals->findItems(PrincipalDisplayName(principal), Qt::MatchExactly | Qt::MatchCaseSensitive, 0).isEmpty()) {
            vantrel::MessageService::warning(this, QStringLiteral("The object ") + principal->Name
                                                       + QStringLiteral(" is already in the list and cannot be added a second time."));
            continue;
        }
        m_entries.push_back(m_object->NewAccessEntry(principal->Id));
        m_ui->lvPrincipals->setCurrentItem(addRow(*principal, m_entries.back().get()));
        emit changed();
    }
}

void TfSecurityFrame::removePressed()
{
    TAClObject *entry = selectedEntry();
    if (!entry)
        return;
    // The row goes first: it points at the entry.
    delete m_ui->lvPrincipals->currentItem();
    std::erase_if(m_entries, [entry](const auto &held) { return held.get() == entry; });
    m_ui->lvPrincipals->setCurrentItem(m_ui->lvPrincipals->topLevelItem(0));
    showPermissions();
    emit changed();
}

} // namespace adsconsole
