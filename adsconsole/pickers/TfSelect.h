#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QPushButton;

namespace Ui {
class TfSelect;
}

namespace adsconsole {

class TBaseADSObject;
class Directory;


/**
 * The multi-object picker, title "fSelect": a "Look in" scope
 * list, a candidate list sorted by name, a names box in which names are
 * typed separated by semicolons, and the name check.
 *
 * Use: construct, call setup() with the directory and the class filter of
 * the classes to offer, exec(); on QDialog::Accepted read resultIds(). The
 * ids are in the reverse of the typed order, one per resolved typed name;
 * look each up with Directory::FindById and skip those that find nothing.
 * The picker only reads the directory; the directory must outlive it.
 *
 * The name check looks up every piece of the names box between semicolons,
 * the text after the last one included; the hint line the box starts with
 * is never taken for a name.
 */
class TfSelect : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfSelect)
public:
    explicit TfSelect(QWidget *parent = nullptr);
    ~TfSelect() override;

    /**
     * Stores the filter, fills the scope list and selects the first domain
     * (or "Entire Directory" when there is no domain), fills the candidate
     * list, disables "&Add" and "OK" and puts the hint line in the names box.
     */
    void setup(const Directory &directory, quint16 classFilter);

    /** The ids the last successful name check resolved; empty after a check that failed. */
    const QStringList &resultIds() const { return m_result; }
    /** The object the selected "Look in" entry stands for (the root for "Entire Directory"). */
    TBaseADSObject *scopeObject() const;
    /** True after a name check succeeded and the names box was not edited since. */
    bool namesChecked() const { return m_namesChecked; }

    /**
     * Runs the name check: resolves every typed name against the scope,
     * asking through "Invalid Name" and "Select Matching Items" where a name
     * finds nothing or several objects, then rewrites the names box. False
     * when the learner cancelled one of those dialogs: the box is unchanged,
     * the result empty and the names no longer count as checked.
     */
    bool checkNames();

    /** The typed names of a names box text, in typed order, leading blanks stripped, empty pieces dropped. */
    static QStringList SplitTypedNames(const QString &text);
    /** The hint line the names box starts with. */
    static QString HintLine();

private:
    void fillCandidates();
    void addSelectedCandidate();
    void namesEdited();
    void okPressed();
    /** Ends a name check that the learner cancelled; returns false. */
    bool failCheck();
    QStringList search(const QString &typedName) const;

    std::unique_ptr<Ui::TfSelect> m_ui;
    QPushButton *m_ok = nullptr;
    const Directory *m_directory = nullptr;
    quint16 m_classFilter = 0;
    QStringList m_result;
    bool m_namesChecked = false;
};

} // namespace adsconsole
