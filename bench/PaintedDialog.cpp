#include "PaintedDialog.h"

#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace {

/** Closes the next dialog that is shown once it has painted, noting the time of that paint and its size. */
class PaintedDialogCloser final : public QObject
{
public:
    PaintedDialogCloser() { qApp->installEventFilter(this); }
    ~PaintedDialogCloser() override { qApp->removeEventFilter(this); }

    long long paintedAt = 0;
    QSize size;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && !paintedAt) {
            QPointer<QDialog> shown = dialog;
            vantrel::AfterFirstPaint(dialog, [this, shown] {
                paintedAt = vantrel::MonotonicNs();
                if (shown) {
                    size = shown->size();
                    shown->reject();
                }
            });
        }
        return false;
    }
};

} // namespace

double SecondsToPaintedDialog(const std::function<void()> &open, QSize *size)
{
    PaintedDialogCloser closer;
    const long long start = vantrel::MonotonicNs();
    open();
    if (size)
        *size = closer.size;
    return closer.paintedAt ? double(closer.paintedAt - start) / 1e9 : -1;
}
