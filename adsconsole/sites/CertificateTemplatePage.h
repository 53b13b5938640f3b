#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class CertificateTemplatePage; }

namespace adsconsole {

/**
 * "General" of a certificate template sheet: the template's kind, its
 * purposes and its other information, the parts of each line of which are
 * separated by tabs. The text areas take typing; nothing is loaded or stored.
 */
class CertificateTemplatePage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CertificateTemplatePage)
public:
    explicit CertificateTemplatePage(QWidget *parent = nullptr);
    ~CertificateTemplatePage() override;

    void load(TBaseADSObject &) override {}
    void save(TBaseADSObject &) override {}

    /** The text of "Other Information:" at every opening. */
    static QString OtherInformation();

private:
    std::unique_ptr<Ui::CertificateTemplatePage> m_ui;
};

} // namespace adsconsole
