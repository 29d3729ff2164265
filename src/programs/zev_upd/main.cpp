// The updater that the main program starts with a description of its installation. No update source is set up for
// this product, so it sends nothing anywhere: it reads the description and, when the user asked, says so.
//
//     zev_upd <record as hexadecimal text> <1 automatic | 0 asked for> <proxy kind> <host> <port> <user> <unused>
// The proxy password, if any, comes in the environment variable LUMETRA_PROXY_PASSWORD.

#include "libs/utility/update_info.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

int main(int argc, char** argv)
{
    constexpr int argumentCount = 7;
    if (argc != argumentCount + 1) {
        std::cerr << "zev_upd: expected " << argumentCount << " arguments\n";
        return 2;
    }
    const UpdateInfo record = UpdateInfo::fromHex(argv[1]);
    if (record.vendor.isEmpty()) {
        std::cerr << "zev_upd: the description of the installation cannot be read\n";
        return 2;
    }
    // The check that the main program makes by itself at start-up stays silent: its terminal is the user's.
    const bool asked = QByteArray(argv[2]) == "0";
    if (!asked)
        return 0;

    const QString version =
        QString("%1.%2.%3").arg(record.majorVersion).arg(record.minorVersion).arg(record.patchVersion);
    const char* text = "No update source is set up for this installation.";
    std::cout << "Lumetra " << version.toStdString() << ": " << text << std::endl;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return 0;
    QApplication application(argc, argv);
    QMessageBox::information(nullptr, "Lumetra " + version, QApplication::translate("zev_upd", text));
    return 0;
}
