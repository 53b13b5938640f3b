#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class TLOMAfObjectFrame; }

namespace adsconsole {

/**
 * The read-only "Object" page: canonical name, class text, creation and
 * modification times (short date, long time of the current locale) and
 * the two update sequence numbers. save() writes nothing.
 */
class TLOMAfObjectFrame final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfObjectFrame)
public:
    explicit TLOMAfObjectFrame(QWidget *parent = nullptr);
    ~TLOMAfObjectFrame() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

    /** A time as the page shows it. */
    static QString TimeText(const QDateTime &time);

private:
    std::unique_ptr<Ui::TLOMAfObjectFrame> m_ui;
};

} // namespace adsconsole
