/*
 * Turns the command line into start-up options by looking each argument up in tables that map an
 * option's text to the member it sets. The list is consumed from the front, so an option with a
 * value takes the next argument along. Members that depend on others are settled after the loop.
 */
#include "desktop/app/startup_options.h"

#include <QHash>

#include <utility>

namespace {

using Options = LumStartupOptions;

// The bool is the value to store, since some options switch off a member that starts out true.
const QHash<QString, std::pair<bool Options::*, bool>> switches = {
    {"-V", {&Options::optionV, true}},     {"-nosplash", {&Options::showSplash, false}},
    {"-render", {&Options::render, true}}, {"-retain", {&Options::retain, true}},
    {"-remove", {&Options::remove, true}}, {"-nomerge", {&Options::merge, false}},
    {"-stereo", {&Options::stereo, true}}, {"-server", {&Options::server, true}},
};

const QHash<QString, bool Options::*> imports = {
    {"-import", &Options::doImport},
    {"-import2", &Options::doImport2},
    {"-importuri", &Options::doImportUri},
};

const QHash<QString, int Options::*> numbers = {
    {"-T", &Options::threads},
    {"-threads", &Options::threads},
    {"-linkport", &Options::linkPort},
};

} // namespace

LumStartupOptions LumStartupOptions::parse(const QStringList& arguments)
{
    Options options;
    for (QStringList rest = arguments.mid(1); !rest.isEmpty();) {
        const QString argument = rest.takeFirst();
        const bool valueFollows = !rest.isEmpty();

        if (switches.contains(argument)) {
            const auto [flag, value] = switches[argument];
            options.*flag = value;
        } else if (imports.contains(argument)) {
            // The next argument is taken as the file even when it begins with a dash.
            options.*imports[argument] = valueFollows;
            if (valueFollows)
                options.importFile = rest.takeFirst();
        } else if (numbers.contains(argument) && valueFollows) {
            // Text that is not a number gives 0.
            options.*numbers[argument] = rest.takeFirst().toInt();
        } else if (argument == u"-materialtemplate") {
            options.materialTemplate = valueFollows ? rest.takeFirst() : QString();
        } else if (argument == u"-test1") {
            options.importTest = 1;
        } else if (!argument.isEmpty() && !argument.startsWith(u'-')) {
            options.fileName = argument;
        }
    }

    // Must precede the next line: for "-import2 a b", b is dropped and startupScene stays true.
    if (options.doImport2)
        options.fileName.clear();
    options.startupScene = options.fileName.isEmpty();
    options.render = options.render || options.server;
    return options;
}
