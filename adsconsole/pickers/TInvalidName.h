#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TInvalidName;
}

namespace adsconsole {

/**
 * "Invalid Name", shown by the name check for a typed name that
 * finds nothing. Use: setup() with the typed name, exec(); after OK either
 * removeChosen() is true or correctedName() holds the name to search again.
 */
class TInvalidName : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TInvalidName)
public:
    explicit TInvalidName(QWidget *parent = nullptr);
    ~TInvalidName() override;

    /** Puts the typed name in the edit box; "Correct this name and search again" is chosen. */
    void setup(const QString &typedName);
    /** True when "Remove this name from selections" is chosen. */
    bool removeChosen() const;
    /** The text of the edit box. */
    QString correctedName() const;
    /** The message as it reads now: "Cannot find " + the edit box text + ... */
    QString message() const;

protected:
    /** The message is written from the edit box each time the dialog is shown. */
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TInvalidName> m_ui;
};

} // namespace adsconsole
