#pragma once

#include <QWidget>

#include <memory>

namespace Ui { class ObjectDescriptionHeader; }

namespace adsconsole {

class TBaseADSObject;

/**
 * The head of the first page of a Sites and Services sheet: the object's
 * picture and name, and "Description:" with the object's Description.
 */
class ObjectDescriptionHeader final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ObjectDescriptionHeader)
public:
    explicit ObjectDescriptionHeader(QWidget *parent = nullptr);
    ~ObjectDescriptionHeader() override;

    void load(const TBaseADSObject &object);
    /** Stores the description; the name is only shown. */
    void save(TBaseADSObject &object) const;

private:
    std::unique_ptr<Ui::ObjectDescriptionHeader> m_ui;
};

} // namespace adsconsole
