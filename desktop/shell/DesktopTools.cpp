/*
 * Keeps one automation client per desktop tool, looked up by class name. Opening a tool connects
 * its client and then passes it the stored lab and reader through tellLab, so setLab stores them
 * for every later opening. Tools already connected are told at once.
 */
#include "shell/DesktopTools.h"

#include "automation/SimClasses.h"
#include "automation/SimClient.h"
#include "automation/SimError.h"
#include "platform/MessageService.h"

#include <QWidget>

namespace desktop {

DesktopTools::DesktopTools(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    for (const vantrel::SimClassInfo &tool : vantrel::SimClasses::desktopTools()) {
        auto *client = new vantrel::SimClient(tool, this);
        // A failure to tell a closing tool changes nothing for the learner.
        client->OnSimClose = [client] {
            try {
                client->Disconnect();
            } catch (const vantrel::SimError &) {
            }
        };
        m_clients.push_back(client);
    }
}

vantrel::SimClient *DesktopTools::client(const QString &clientClass) const
{
    for (vantrel::SimClient *client : m_clients) {
        // The first client whose object name equals the class wins; an unknown class gives
        // nullptr, which open and openQuietly then ignore.
        if (client->objectName() == clientClass)
            return client;
    }
    return nullptr;
}

void DesktopTools::open(const QString &clientClass)
{
    vantrel::SimClient *tool = client(clientClass);
    if (!tool)
        return;
    try {
        // tellLab runs inside the try, so a NotRegistered failure from either step shows the
        // message, and any other SimError goes on to the caller.
        tool->Connect();
        tellLab(*tool);
    } catch (const vantrel::SimError &failure) {
        if (failure.kind() != vantrel::SimError::Kind::NotRegistered)
            throw;
        vantrel::MessageService::information(m_window, fullVersionMessage());
    }
}

void DesktopTools::openQuietly(const QString &clientClass)
{
    if (vantrel::SimClient *tool = client(clientClass)) {
        try {
            tool->Connect();
            tellLab(*tool);
        } catch (const vantrel::SimError &) {
        }
    }
}

void DesktopTools::setLab(const QString &labId, const QString &reader)
{
    // Stored before any tool is told, so if one connected tool throws, tools opened later still
    // get the new lab.
    m_labId = labId;
    m_reader = reader;
    for (vantrel::SimClient *tool : m_clients) {
        if (tool->Connected())
            tellLab(*tool);
    }
}

void DesktopTools::resetLab(const QString &labId)
{
    for (vantrel::SimClient *tool : m_clients) {
        // Uses the labId passed in, not the stored one.
        if (tool->Connected() && !tool->classInfo().labWorkInterface().isEmpty())
            tool->ResetLab(labId);
    }
}

void DesktopTools::tellLab(vantrel::SimClient &tool) const
{
    // With no stored lab, or no lab-work interface, nothing is sent, not even AllowReader.
    if (m_labId.isEmpty() || tool.classInfo().labWorkInterface().isEmpty())
        return;
    tool.OpenLab(m_labId);
    if (tool.classInfo().judgesWork())
        tool.AllowReader(m_reader);
}

QString DesktopTools::fullVersionMessage()
{
    return QStringLiteral("This simulation is not part of this edition of the Vantrel lab. "
                          "It is available in the full version.");
}

} // namespace desktop
