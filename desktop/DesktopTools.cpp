#include "DesktopTools.h"

#include "MessageService.h"
#include "SimClasses.h"
#include "SimClient.h"
#include "SimError.h"

#include <QWidget>

DesktopTools::DesktopTools(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    for (const SimClassInfo &tool : SimClasses::desktopTools()) {
        auto *client = new SimClient(tool, this);
        // A failure to tell a closing tool changes nothing for the learner.
        client->OnSimClose = [client] {
            try {
                client->Disconnect();
            } catch (const SimError &) {
            }
        };
        m_clients.push_back(client);
    }
}

SimClient *DesktopTools::client(const QString &clientClass) const
{
    for (SimClient *client : m_clients) {
        if (client->objectName() == clientClass)
            return client;
    }
    return nullptr;
}

void DesktopTools::open(const QString &clientClass)
{
    SimClient *tool = client(clientClass);
    if (!tool)
        return;
    try {
        tool->Connect();
    } catch (const SimError &failure) {
        if (failure.kind() != SimError::Kind::NotRegistered)
            throw;
        MessageService::information(m_window, fullVersionMessage());
    }
}

void DesktopTools::openQuietly(const QString &clientClass)
{
    if (SimClient *tool = client(clientClass)) {
        try {
            tool->Connect();
        } catch (const SimError &) {
        }
    }
}

QString DesktopTools::fullVersionMessage()
{
    return QStringLiteral("This simulation is not part of this edition of the Vantrel lab. "
                          "It is available in the full version.");
}
