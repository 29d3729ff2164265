#pragma once

#include <atomic>
#include <string>

/// The engine's preferences. The application builds them from its configuration; a session that is given none keeps
/// its own in "lumetra.xml". Only the atomic members may change while a session uses the record.
struct LumRenderPaths {
    /// The value of `experimental` that turns the experimental mode on.
    static constexpr int experimentalMode = 1;

    std::string screenshotsFolder = ".";
    std::string backplatesFolder = ".";
    std::string texturesFolder = ".";
    std::string environmentImagesFolder = ".";
    std::string zsnFilesFolder = ".";
    std::string materialLibrariesFolder = ".";
    std::string startupHdr;
    std::string networkMaster;
    std::string realtimeServers;

    std::atomic<int> screenshotNumber = 1;

    /// The realtime view rests after this long without a change; 0 for never.
    std::atomic<int> pauseAfterSeconds = 0;
    int aggressiveScheduler = 64;

    /// 0 for every processor.
    int renderThreads = 0;
    int width = 800;
    int height = 450;
    int experimental = 0;

    /// Where "lumetra.xml" is looked for: first in the one, then in the other.
    std::string resourceFolder;
    std::string applicationFolder;

    /// The file name of the program that renders in the background; empty for the running one.
    std::string executableName;

    /// Where the preferences were found or first written, and whether reading them has been tried.
    std::string filePath;
    bool loaded = false;
};
