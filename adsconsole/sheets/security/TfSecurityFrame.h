#pragma once

#include "sheets/SheetPage.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ui { class TfSecurityFrame; }

class QTreeWidgetItem;

namespace adsconsole {

class TAClObject;
class TPermission;

/**
 * The "Security" page of every sheet: the principals that have access
 * entries on the object (sorted by caption), the selected principal's
 * permission lines with Allow and Deny pictures, and the inheritance box.
 *
 * Clicking a line's Allow or Deny cell (or moving to it with the arrow keys
 * and pressing Space), "A&dd..." and "&Remove" change the page's own copy
 * of the object's access entries and enable Apply; save() writes that copy
 * and InheritPermissions, so Cancel leaves the object as it was. A
 * principal is refused when its caption equals the caption of a listed
 * principal.
 */
class TfSecurityFrame final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfSecurityFrame)
public:
    explicit TfSecurityFrame(QWidget *parent = nullptr);
    ~TfSecurityFrame() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

    /** The inheritable-permissions box; the domain sheet hides it. */
    void setInheritBoxShown(bool shown);
    /** Enables "Ad&vanced", which then runs show; disabled unless a sheet gives it something to show. */
    void setAdvanced(std::function<void(QWidget *parent)> show);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Cell { Allow, Deny };

    QTreeWidgetItem *addRow(const TBaseADSObject &principal, TAClObject *entry);
    TAClObject *selectedEntry() const;
    void showPermissions();
    void showLineStates();
    void permissionClicked(const QPoint &position);
    /** The click rule on one line's Allow or Deny, carried to every line by Full Control. */
    void toggleLine(int index, Cell cell);
    void setCell(TPermission &line, Cell cell);
    void addPressed();
    void removePressed();

    std::unique_ptr<Ui::TfSecurityFrame> m_ui;
    TBaseADSObject *m_object = nullptr;
    /** The entries as the page shows and edits them, those of deleted principals too. */
    std::vector<std::unique_ptr<TAClObject>> m_entries;
};

} // namespace adsconsole
