#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class NetworkIdentificationPage;
}

namespace desktop {

class Tidchangesdlg;

/**
 * "Network Identification" of System Properties: the computer's full name
 * and its membership, which changes only when Identification Changes,
 * opened by "Properties", ends with OK.
 */
class NetworkIdentificationPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkIdentificationPage)
public:
    explicit NetworkIdentificationPage(QWidget *parent = nullptr);
    ~NetworkIdentificationPage() override;

    /** The dialog that "Properties" opens modally. */
    void setIdentificationChanges(Tidchangesdlg *dialog) { m_identificationChanges = dialog; }

    QLabel *membershipCaption() const;
    QLabel *membershipValue() const;

private:
    void openIdentificationChanges();

    std::unique_ptr<Ui::NetworkIdentificationPage> m_ui;
    Tidchangesdlg *m_identificationChanges = nullptr;
};

} // namespace desktop
