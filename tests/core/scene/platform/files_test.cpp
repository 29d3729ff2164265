/*
 * Exercises file access on a real temporary folder: path search, replacing files, mapping and
 * opening libraries. Reads may fall back on the search path, while writes go just to the name
 * given. A safe file collects its data apart from the target and puts it in place on commit, so
 * most checks look at what the folder holds before and after. Recorded messages show which files
 * were tried at all.
 */
#include "core/scene/platform/files.h"

#include "core/scene/platform/system.h"
#include "support/message_recorder.h"
#include "support/temporary_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(SearchPath, ServesReadsButNeverWrites)
{
    const TemporaryFolder folder;
    const std::string texture = folder.write("b/x.tex", "texels");
    fs::create_directories(folder / "a/dir");
    // The variable is read when the recorder below starts the services, so it must be set before
    // that and can be removed straight after. The empty entry between the colons has to be
    // skipped.
    setenv("ZEVPATH", (folder / "a" + "::" + folder / "b/").c_str(), true);
    const MessageRecorder services;
    unsetenv("ZEVPATH");
    zev_add_path((folder / "a").c_str());

    EXPECT_EQ(zev_get_path(0), folder / "a/");
    // Adding "a" again with no slash makes no new entry, so two remain.
    EXPECT_EQ(zev_get_path(2), nullptr);
    // Neither folder holds dir/x.tex; the search drops the directory and finds x.tex in "b".
    EXPECT_EQ(zev_fpath("dir/x.tex"), texture);
    // Backslashes and a drive letter are treated as directories too.
    EXPECT_EQ(zev_read_file("C:\\dir\\x.tex"), "texels");

    EXPECT_EQ(zev_fopen("dir/x.tex", "w"), nullptr);
    EXPECT_EQ(zev_fopen("dir/x.tex", "a"), nullptr);
    EXPECT_EQ(zev_open("dir/x.tex", O_WRONLY | O_CREAT | O_TRUNC, 0600), -1);
    // This folder would match "dir/" under the first search path, so a write that searched would
    // have left a file here.
    EXPECT_TRUE(fs::is_empty(folder / "a/dir"));
    EXPECT_EQ(read_file(texture), "texels");

    // A scene's own folder comes first: its picture wins over a library's of the same name.
    const std::string own = folder.write("scene/x.tex", "own texels");
    zev_add_path_first((folder / "scene").c_str());
    zev_add_path_first((folder / "scene").c_str());
    EXPECT_EQ(zev_get_path(0), folder / "scene/");
    EXPECT_EQ(zev_get_path(3), nullptr) << "once only";
    EXPECT_EQ(zev_fpath("/where/it/was/x.tex"), own);
}

TEST(SafeFile, ReplacesAFileOnlyOnCommitAndKeepsItsLinkAndPermissions)
{
    const TemporaryFolder folder;
    const std::string file = folder.write("scene", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(file, folder / "link");

    // The temporary ends without a commit, which discards what was written.
    zevSafe_file(file).write("abandoned");
    EXPECT_EQ(read_file(file), "old");
    EXPECT_TRUE(zev_write_file(folder / "link", "new"));
    EXPECT_EQ(read_file(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Just the file and its link: neither the abandoned nor the committed write left a temporary
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);

    EXPECT_FALSE(zev_write_file(folder / "absent/scene", "new"));
    // This device opens normally and then fails each write for lack of space, so the failure has
    // to be noticed after opening.
    EXPECT_FALSE(zev_write_file("/dev/full", "new"));

    // A link that points nowhere is replaced, not followed.
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    EXPECT_TRUE(zev_write_file(folder / "dangling", "new"));
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    EXPECT_EQ(read_file(folder / "dangling"), "new");
}

TEST(SafeFile, RemovesWhatAKilledWriterLeftInTheFolder)
{
    const TemporaryFolder folder;
    // The child ends at once and is waited for, which gives the id of a process that no longer
    // runs.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    // The number in the name is the id of the writer. The parent of this test is still running, so
    // its file must stay, and a name with anything after ".tmp" does not count as a leftover.
    const std::string abandoned = folder.write(zev_format(".lumetra-%d-7.tmp", ended), "half");
    const std::string running = folder.write(zev_format(".lumetra-%d-7.tmp", getppid()), "half");
    const std::string other = folder.write(zev_format(".lumetra-%d-7.tmp.keep", ended), "mine");

    // Writing another file into the folder is what sets off the clean-up.
    EXPECT_TRUE(zev_write_file(folder / "picture.png", "new"));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
}

TEST(SafeFile, ANameFromASceneIsOnlyEverARegularFile)
{
    const TemporaryFolder folder;
    const std::string target = folder.write("target", "the user's");
    fs::create_symlink(target, folder / "link");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    // In this mode the link itself is replaced by a regular file and its target is untouched, the
    // opposite of the default mode tested above.
    zevSafe_file through_link(folder / "link", zevSafe_file::Regular);
    EXPECT_TRUE(through_link.write("new") && through_link.commit());
    EXPECT_EQ(read_file(target), "the user's");
    EXPECT_EQ(read_file(folder / "link"), "new");
    EXPECT_FALSE(fs::is_symlink(folder / "link"));

    // The empty name stands for the folder itself, so a pipe and a directory are both refused,
    // already on construction.
    for (const char* name : {"pipe", ""}) {
        zevSafe_file refused(folder / name, zevSafe_file::Regular);
        EXPECT_FALSE(refused) << name;
        EXPECT_FALSE(refused.commit());
        EXPECT_THAT(refused.error(), testing::StartsWith("it is")) << name;
    }
}

TEST(Files, ALargeFileCanBeMappedAndUnmapped)
{
    const TemporaryFolder folder;
    const MessageRecorder messages;
    const std::string file = folder.write("sparse", "start");
    // 3 GiB is more than a signed 32-bit length can hold. The added part is a hole that takes
    // almost no disk space and reads as zeros, which also ends the string compared below.
    fs::resize_file(file, size_t(3) << 30);

    zevMmap_info mapping;
    ASSERT_TRUE(zev_mmap_shared(file.c_str(), mapping));
    EXPECT_EQ(mapping.length, size_t(3) << 30);
    EXPECT_STREQ(static_cast<const char*>(mapping.address), "start");
    zev_munmap(mapping);
    EXPECT_THAT(messages.problems(), ElementsAre());
}

TEST(SharedLibrary, OneBesideASceneIsNotOpenedOnTheScenesWord)
{
    const TemporaryFolder folder;
    const MessageRecorder messages;
    // The file is plain text, so an attempt to open it would leave a warning; silence proves that
    // none was made.
    const std::string planted = folder.write("planted.so", "Opening this would be answered with a warning.");
    zev_add_path(folder.path().c_str());

    for (const std::string& name : {planted, std::string("planted.so"), zev_application_directory() + "../" + planted})
        EXPECT_EQ(zev_shared_library_open_installed(name.c_str(), false), nullptr);
    EXPECT_THAT(messages.problems(), ElementsAre());
    // The ordinary call does search the path. Its warning names the file, which shows that it
    // could be found all along.
    EXPECT_EQ(zev_shared_library_open("planted.so", false), nullptr);
    EXPECT_THAT(messages.warnings(), ElementsAre(testing::HasSubstr(planted)));
}

} // namespace
