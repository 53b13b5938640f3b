#include "PaintedDialog.h"

#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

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

void OpenPlainSheet(QWidget *parent, QSize size, QWidget *page, const QString &caption)
{
    QDialog dialog(parent);
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget(&dialog);
    tabs->addTab(page, caption);
    layout->addWidget(tabs);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, &dialog));
    dialog.resize(size);
    dialog.exec();
}

void TimeOpenings(benchmark::State &state, const std::function<void()> &open)
{
    for (auto _ : state) {
        const double seconds = SecondsToPaintedDialog(open);
        if (seconds < 0) {
            state.SkipWithError("no dialog painted");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
