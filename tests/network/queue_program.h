#pragma once

#include "libs/utility/local/local_connection.h"
#include "network/peer.h"
#include "network/queue/queue_job.h"
#include "network/queue/queue_messages.h"
#include "support/temporary_folder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// The network queue program, running with a home folder, settings and a local server name of its own, and a
/// connection to it that keeps every message it receives. "{home}" in the settings stands for the home folder. What it
/// prints goes to the test's own output, or with `read` set into the process, where the test reads it.
class QueueProgram {
public:
    explicit QueueProgram(std::string settings,
                          QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(), bool read = false)
    {
        registerQueueJobTypes();
        for (size_t at; (at = settings.find("{home}")) != std::string::npos;)
            settings.replace(at, 6, home.path().string());
        home.write("config/Orvane/lumetra4_network_queue.ini", settings);
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
        environment.insert("XDG_DATA_HOME", QString::fromStdString(home / "data"));
        environment.insert("LUMETRA_QUEUE_SERVER", server);
        queue.setProcessEnvironment(environment);
        queue.setProcessChannelMode(read ? QProcess::MergedChannels : QProcess::ForwardedChannels);
        queue.start(QString(LUMETRA_BIN_DIR) + "/lumetra4_network_queue", {});
        EXPECT_TRUE(queue.waitForStarted(10000));
        EXPECT_TRUE(waitFor(
            [&] {
                connection.connectToServer(server, true);
                return connection.state() == LocalSocket::Connected;
            },
            5000));
        QObject::connect(&connection, &LocalConnection::xmlPacket, [&](LocalConnection*, const XMLPacket* packet) {
            received.push_back(XMLPacket::copyOf(*packet));
        });
    }

    ~QueueProgram()
    {
        connection.disconnectFromServer();
        queue.terminate();
        if (!queue.waitForFinished(10000))
            queue.kill();
        queue.waitForFinished(5000);
    }

    void send(int type, const QVariantMap& values = {})
    {
        auto packet = std::make_unique<XMLPacket>(type);
        for (auto it = values.begin(); it != values.end(); ++it)
            (*packet)[it.key()] = it.value();
        connection.sendXMLPacket(std::move(packet));
    }

    /// The next message of the type; the others before it are dropped.
    std::unique_ptr<XMLPacket> next(int type, int ms = 30000)
    {
        std::unique_ptr<XMLPacket> found;
        waitFor(
            [&] {
                while (!received.empty() && !found) {
                    if (received.front()->type() == type)
                        found = std::move(received.front());
                    received.erase(received.begin());
                }
                return found != nullptr;
            },
            ms);
        return found;
    }

    void submit(const QueueJobExtended& job)
    {
        send(QueueSubmitJobs, {{"jobs", QVariantList{QVariant::fromValue(job)}}, {"extendedJob", true}});
    }

    TemporaryFolder home;
    QString server = QString::fromStdString(home / "queue.socket");
    QProcess queue;
    LocalConnection connection;
    std::vector<std::unique_ptr<XMLPacket>> received;
};
