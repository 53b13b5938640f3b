#pragma once

#include "model/TADSSite.h"
#include "widgets/CreationDialog.h"

namespace Ui {
class Tnewsitedlg;
}

namespace adsconsole {

/**
 * "New Object - Site". The console makes it once at start and
 * reuses it: the typed name stays, the site-link list is refilled at every
 * prepare(). OK creates a TADSSite (with "Servers" and "Licensing Site
 * Settings" below it) in the container, joined to the selected site link on
 * both sides, and shows the five-paragraph reminder.
 *
 * OK refuses, with an error, a name that breaks the rules the refusal
 * message states: 1 to 63 letters, digits and hyphens, not digits only.
 */
class Tnewsitedlg : public CreationDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnewsitedlg)
public:
    explicit Tnewsitedlg(QWidget *parent = nullptr);
    ~Tnewsitedlg() override;

    /** True for a name the refusal message allows. */
    static bool IsValidSiteName(const QString &name);
    static QString InvalidNameMessage();
    static QString CreatedMessage(const QString &name);

protected:
    void prepared() override;
    TBaseADSObject *createObject() override;

private:
    std::unique_ptr<Ui::Tnewsitedlg> m_ui;
};

} // namespace adsconsole
