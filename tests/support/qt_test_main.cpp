#include "support/temporary_folder.h"

#include <QApplication>

#include <gtest/gtest.h>

// Each test process has its own home and resource root, so tests neither see nor change the user's settings.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    const TemporaryFolder home;
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"LUMETRA4", "resources"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMP", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        std::filesystem::create_directory(home / name);
        std::filesystem::permissions(home / name, std::filesystem::perms::owner_all);
        qputenv(variable, (home / name).c_str());
    }
    // An instance daemon that a test starts ends soon after its last instance.
    qputenv("LUMETRA_DAEMON_IDLE_MS", "1000");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
