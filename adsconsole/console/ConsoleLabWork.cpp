#include "console/ConsoleLabWork.h"

#include "automation/SimError.h"
#include "automation/SimServerModule.h"
#include "console/TMainForm.h"
#include "model/Directory.h"
#include "model/DirectoryFile.h"
#include "model/DirectorySeeder.h"
#include "model/GoalEvaluator.h"
#include "model/SavedLab.h"
#include "platform/MessageService.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace adsconsole {

ConsoleLabWork::ConsoleLabWork(TMainForm &form, vantrel::SimServerModule &automation)
    : QObject(&form)
    , m_form(form)
    , m_saveAfterCheck(new QTimer(this))
{
    // Not at once: the answer is still on its way out, and a save of a large directory would hold it up.
    // Checks in quick succession are saved once.
    m_saveAfterCheck->setSingleShot(true);
    m_saveAfterCheck->setInterval(SaveAfterCheckMs);
    connect(m_saveAfterCheck, &QTimer::timeout, this, [this] {
        QString error;
        if (!save(&error))
            tellLater(error, true);
    });
    // The simulation ends when its last client lets go, or the program quits: the work is kept either way.
    connect(&automation, &vantrel::SimServerModule::objectsChanged, this, [this, &automation] {
        if (automation.objects().isEmpty())
            save();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { save(); });
}

void ConsoleLabWork::OpenLab(const QString &labId, const QString & /*client*/)
{
    if (labId == m_labId)
        return;
    // A dialog holds objects of the directory shown: it is not exchanged under it.
    if (QApplication::activeModalWidget())
        throw vantrel::SimError(vantrel::SimError::Kind::Failed, QStringLiteral("The console is busy with a dialog; close it first."));
    QString error;
    if (!save(&error))
        tellLater(error, true);
    const bool seededAfresh = m_labId.isEmpty();
    m_labId = labId;

    Directory &directory = m_form.directory();
    QString message;
    switch (SavedLab(labId).restore(directory, &message)) {
    case SavedLab::Outcome::Restored:
        m_form.refill();
        return;
    case SavedLab::Outcome::SetAside:
        tellLater(message, false);
        break;
    case SavedLab::Outcome::NoneSaved:
        // The console starts seeded: only a lab opened after another needs a fresh seed.
        if (seededAfresh)
            return;
        break;
    }
    // The tree taken off stays owned, so whatever the windows still point to stays valid.
    DirectoryFile::DetachTree(directory);
    SeedDirectory(directory, SeedPasswords::FromSettings(vantrel::SettingsStore()));
    m_form.refill();
}

vantrel::GoalResults ConsoleLabWork::CheckWork(const vantrel::LabGoals &goals)
{
    return GoalEvaluator(m_form.directory()).judge(goals);
}

void ConsoleLabWork::WorkChecked()
{
    m_saveAfterCheck->start();
}

bool ConsoleLabWork::save(QString *error) const
{
    return m_labId.isEmpty() || SavedLab(m_labId).save(m_form.directory(), error);
}

void ConsoleLabWork::tellLater(const QString &message, bool warning)
{
    // Told after the call that caused it has been answered: a message box must not hold the caller.
    QTimer::singleShot(0, this, [form = QPointer<TMainForm>(&m_form), message, warning] {
        if (!form)
            return;
        if (warning)
            vantrel::MessageService::warning(form, message);
        else
            vantrel::MessageService::information(form, message);
    });
}

} // namespace adsconsole
