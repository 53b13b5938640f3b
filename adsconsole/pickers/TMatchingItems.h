#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TMatchingItems;
}

namespace adsconsole {

class Directory;


/**
 * "Select Matching Items", shown by the name check for a typed
 * name that finds several objects. Use: setup() with the directory and the
 * matching ids, exec(); after OK either removeChosen() is true or
 * selectedId() holds the id of the row chosen.
 */
class TMatchingItems : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMatchingItems)
public:
    explicit TMatchingItems(QWidget *parent = nullptr);
    ~TMatchingItems() override;

    /** One row per id that finds an object, sorted by name; "Replace ..." is chosen. */
    void setup(const Directory &directory, const QStringList &matchIds);
    /** True when "Remove this name from the selections" is chosen. */
    bool removeChosen() const;
    /** The id of the row selected last, or empty. */
    QString selectedId() const { return m_selectedId; }

private:
    void choiceChanged();
    void okPressed();

    std::unique_ptr<Ui::TMatchingItems> m_ui;
    QString m_selectedId;
};

} // namespace adsconsole
