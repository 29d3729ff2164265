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
        // A free port may be taken by another test's server between the probe and the start: the server is ours only
        // once it says that it serves on the port; one that could not have it ends, and another port is tried.
        for (int attempt = 0; attempt < 5 && !start(root); ++attempt) {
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
    bool start(const QString& root)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("/usr/bin/python3", {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port), "-w",
                                            "-d", root, "-u", "vr", "-P", "secret"});
        const QByteArray serving = "starting FTP server on 127.0.0.1:" + QByteArray::number(port);
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning && !log_.contains(serving)) {
            process_.waitForReadyRead(100);
            log_ += process_.readAll();
        }
        if (log_.contains(serving))
            return true;
        process_.kill();
        process_.waitForFinished();
        log_.clear();
        return false;
    }

    QProcess process_;
    QByteArray log_;
};
