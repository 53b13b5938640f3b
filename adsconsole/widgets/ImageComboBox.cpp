/*
 * Draws combo box entries stored as "text | n" with only the caption and picture n, in both the
 * popup and the closed box. The popup goes through ImageEntryDelegate and the closed box through
 * paintEvent, and both split the text with captionOf and imageFor. The model keeps each entry
 * whole. Pictures come from the function held in m_images.
 */
#include "widgets/ImageComboBox.h"

#include <QStyledItemDelegate>
#include <QStylePainter>

namespace adsconsole {

namespace {

/** Draws the popup's rows as the closed box does: caption and picture. */
class ImageEntryDelegate final : public QStyledItemDelegate
{
public:
    // Parented to the box, so it is deleted with it; it keeps the box pointer to ask for pictures
    // at paint time, so a new source also reaches the popup.
    explicit ImageEntryDelegate(ImageComboBox *box)
        : QStyledItemDelegate(box), m_box(box)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The display role holds the whole stored text, "|" and number included.
        const QString entry = index.data(Qt::DisplayRole).toString();
        option->text = ImageComboBox::captionOf(entry);
        const QIcon icon = m_box->imageFor(entry);
        // With no picture the base option's icon and features are left as they were.
        if (!icon.isNull()) {
            option->icon = icon;
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }

private:
    ImageComboBox *m_box;
};

} // namespace

ImageComboBox::ImageComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new ImageEntryDelegate(this));
}

void ImageComboBox::setImageSource(ImageSource source)
{
    m_images = std::move(source);
    update();
}

QString ImageComboBox::captionOf(const QString &entryText)
{
    // The last "|" splits, so "a|b | 3" has caption "a|b " and picture 3; the caption keeps its
    // trailing space.
    const qsizetype bar = entryText.lastIndexOf(u'|');
    return bar < 0 ? entryText : entryText.left(bar);
}

int ImageComboBox::imageOf(const QString &entryText)
{
    const qsizetype bar = entryText.lastIndexOf(u'|');
    if (bar < 0)
        return -1;
    bool ok = false;
    // Trimming lets " 3" parse; "x |" or "x | abc" fails toInt and gives -1.
    const int number = entryText.mid(bar + 1).trimmed().toInt(&ok);
    return ok ? number : -1;
}

QIcon ImageComboBox::imageFor(const QString &entryText) const
{
    const int number = imageOf(entryText);
    // Negative numbers and an empty std::function both give a null icon, without calling the
    // source.
    return number >= 0 && m_images ? m_images(number) : QIcon();
}

void ImageComboBox::paintEvent(QPaintEvent *)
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

} // namespace adsconsole
