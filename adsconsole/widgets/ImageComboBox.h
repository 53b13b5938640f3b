#pragma once

#include <QComboBox>

#include <functional>

namespace adsconsole {

/**
 * An image combo box: every entry text has the form "text | n" and is stored
 * unchanged (itemText() returns it whole); the control draws the text before
 * the "|" and the picture numbered n. Pictures come from an image source set
 * by the owner; without one, or for a number it does not know, no picture is
 * drawn.
 */
class ImageComboBox : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageComboBox)
public:
    using ImageSource = std::function<QIcon(int)>;

    explicit ImageComboBox(QWidget *parent = nullptr);

    /** The pictures the numbers after "|" refer to. */
    void setImageSource(ImageSource source);

    /** The text before the "|" (the whole text when there is none). */
    static QString captionOf(const QString &entryText);
    /** The number after the "|", or -1 when there is none or it is not a number. */
    static int imageOf(const QString &entryText);

    /** The picture an entry text names, or a null icon. */
    QIcon imageFor(const QString &entryText) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ImageSource m_images;
};

} // namespace adsconsole
