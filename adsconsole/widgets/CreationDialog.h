#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace adsconsole {

class TBaseADSObject;
class Directory;

/** The buttons of a creation dialog: "OK" and "Cancel", or a wizard's "< &Back", "&Next >" and "Cancel". */
enum class CreationButtons { OkCancel, Wizard };

/**
 * What the console's creation dialogs have in common: a "Create in:"
 * header above a separator, the dialog's own controls, and "OK" (or a
 * wizard's "&Next >", which creates on its last page) and "Cancel". The path after "Create in:" is shown as plain text
 * and read by assistive technology as the value that caption labels.
 *
 * Contract for the console: prepare(directory, container) with the object
 * the new one goes under, then exec(). QDialog::Accepted means the dialog
 * created an object below the container (the directory changed);
 * QDialog::Rejected means nothing changed. A dialog may be prepared and
 * shown again and again: each prepare() refills its lists, while what the
 * learner typed stays. The Sites and Services dialogs give their new objects
 * no default security; the new-object dialogs of users, groups and the
 * other directory classes do.
 */
class CreationDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreationDialog)
public:
    ~CreationDialog() override;

    /** Takes the directory and the target container and refills the dialog's lists. */
    void prepare(Directory &directory, TBaseADSObject *container);

    Directory *directory() const { return m_directory; }
    TBaseADSObject *container() const { return m_container; }
    /** The object the last OK created, or nullptr. */
    TBaseADSObject *createdObject() const { return m_created; }
    /** The text after "Create in:". */
    QString createInText() const;

    /** The seeded domain's DNS name followed by "/Configuration/Sites" and, when given, "/" and below. */
    static QString ConfigurationPath(const QString &below = {});

protected:
    /** body: the dialog's own controls, placed between the header and the buttons. */
    CreationDialog(const QString &title, QWidget *parent, CreationButtons buttons = CreationButtons::OkCancel);

    /** The widget the dialog's own controls are laid out in. */
    QWidget *body() const { return m_body; }
    /** "OK", or a wizard's "&Next >". */
    QPushButton *okButton() const { return m_ok; }
    /** A wizard's "< &Back"; nullptr in a dialog of one step. */
    QPushButton *backButton() const { return m_back; }
    void setCreateInText(const QString &text);
    /** Shows the container's path from its enclosing domain, or from the root when no domain encloses it. */
    void showContainerPath();
    /** Keeps "OK" enabled exactly while the name box is not empty, from now on. */
    void enableOkWhileNamed(QLineEdit *name);

    /** Called by prepare() once the directory and container are set: refill lists, set the header. */
    virtual void prepared() = 0;
    /** Called by "OK" first: a wizard moves to its next page and answers false until its last page. */
    virtual bool readyToCreate() { return true; }
    /**
     * Called by "OK": check the input (showing any message), create the
     * object and return it; nullptr keeps the dialog open without change.
     */
    virtual TBaseADSObject *createObject() = 0;

private:
    void okPressed();

    Directory *m_directory = nullptr;
    TBaseADSObject *m_container = nullptr;
    TBaseADSObject *m_created = nullptr;
    QLabel *m_createIn = nullptr;
    QWidget *m_body = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_back = nullptr;
};

/** Prepares the dialog for the container and shows it modally; true when it created an object. */
bool RunCreationDialog(CreationDialog &dialog, Directory &directory, TBaseADSObject *container);

} // namespace adsconsole
