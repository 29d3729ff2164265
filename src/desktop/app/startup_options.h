#pragma once

#include <QStringList>

/// The command line of the main program.
struct LumStartupOptions {
    /// The first argument is the program. Unknown options are ignored.
    static LumStartupOptions parse(const QStringList& arguments);

    QString fileName;
    QString importFile;
    QString materialTemplate;
    int threads = 0;
    int importTest = 0;
    int linkPort = -1;
    bool showSplash = true;
    bool optionV = false;
    bool doImport = false;
    bool doImport2 = false;
    bool doImportUri = false;
    bool render = false;
    bool remove = false;
    bool startupScene = true;
    bool server = false;
    bool retain = false;
    bool merge = true;
    bool stereo = false;
};
