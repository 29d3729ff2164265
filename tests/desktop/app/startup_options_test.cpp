/*
 * Feeds command lines to the option parser and checks which words end up as the scene file, which
 * are consumed as values of options, and what stays at its default when a value is absent or
 * malformed.
 */
#include "desktop/app/startup_options.h"

#include <gtest/gtest.h>

namespace {

LumStartupOptions parse(const QString& line)
{
    // The first word stands in the program's place. A trailing space in the line adds an empty
    // last argument.
    return LumStartupOptions::parse(("lumetra4 " + line).split(u' '));
}

TEST(StartupOptions, ValuesOfOptionsAreNotTakenForTheScene)
{
    const LumStartupOptions options =
        parse("first.zsn -psn_0_1 second.zsn -T 3 -import a.obj -materialtemplate t.vtq ");
    EXPECT_EQ(options.fileName, "second.zsn");
    EXPECT_FALSE(options.startupScene);
    EXPECT_EQ(options.threads, 3);
    EXPECT_TRUE(options.doImport);
    EXPECT_EQ(options.importFile, "a.obj");
    EXPECT_EQ(options.materialTemplate, "t.vtq");
}

TEST(StartupOptions, SecondImportFormGoesIntoTheStartupScene)
{
    const LumStartupOptions options = parse("-import2 a.obj b.zsn");
    EXPECT_TRUE(options.fileName.isEmpty());
    EXPECT_TRUE(options.startupScene);
}

TEST(StartupOptions, MissingOrBadValuesLeaveTheDefaults)
{
    EXPECT_EQ(parse("-threads x").threads, 0);
    EXPECT_EQ(parse("-linkport").linkPort, -1);
    EXPECT_FALSE(parse("-import a.obj -import").doImport);
    EXPECT_TRUE(parse("-server").render);
}

} // namespace
