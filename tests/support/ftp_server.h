#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

/// An FTP server of its own on the loopback address, serving `root` to one user.
class FtpServer {
public:
    explicit FtpServer(const QString& root)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("/usr/bin/python3", {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port), "-w",
                                            "-d", root, "-u", "vr", "-P", "secret"});
        // Ready once it takes connections.
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(200))
                break;
        }
    }
    ~FtpServer()
    {
        process_.kill();
        process_.waitForFinished();
    }

    /// How often the server has been asked to make a folder so far.
    int folderRequests()
    {
        log_ += process_.readAll();
        return int(log_.count("MKD "));
    }

    quint16 port = 0;

private:
    QProcess process_;
    QByteArray log_;
};
