#include "TImageComboBox.h"

#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

/** Draws the popup's rows as the closed box does: caption and picture. */
class ImageEntryDelegate final : public QStyledItemDelegate
{
public:
    explicit ImageEntryDelegate(TImageComboBox *box)
        : QStyledItemDelegate(box), m_box(box)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString entry = index.data(Qt::DisplayRole).toString();
        option->text = TImageComboBox::captionOf(entry);
        const QIcon icon = m_box->imageFor(entry);
        if (!icon.isNull()) {
            option->icon = icon;
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }

private:
    TImageComboBox *m_box;
};

} // namespace

TImageComboBox::TImageComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new ImageEntryDelegate(this));
}

void TImageComboBox::setImageSource(ImageSource source)
{
    m_images = std::move(source);
    update();
}

QString TImageComboBox::captionOf(const QString &entryText)
{
    const qsizetype bar = entryText.lastIndexOf(u'|');
    return bar < 0 ? entryText : entryText.left(bar);
}

int TImageComboBox::imageOf(const QString &entryText)
{
    const qsizetype bar = entryText.lastIndexOf(u'|');
    if (bar < 0)
        return -1;
    bool ok = false;
    const int number = entryText.mid(bar + 1).trimmed().toInt(&ok);
    return ok ? number : -1;
}

QIcon TImageComboBox::imageFor(const QString &entryText) const
{
    const int number = imageOf(entryText);
    return number >= 0 && m_images ? m_images(number) : QIcon();
}

void TImageComboBox::paintEvent(QPaintEvent *)
{
    // QComboBox's own painting would show the stored text whole.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = captionOf(currentText());
    option.currentIcon = imageFor(currentText());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
