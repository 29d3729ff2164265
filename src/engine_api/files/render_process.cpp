/*
 * Hands a job's scene file on, either to a new process of the program or to a queue file. The
 * first way works out the program's path, spawns it and leaves a detached thread to wait for its
 * end. The second reads the list, adds a line and writes it all again. In both, true means that
 * the job was handed over, not that it was rendered.
 */
#include "engine_api/files/render_process.h"

#include "core/scene/platform/files.h"
#include "engine_api/records/render_paths.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Starts from the running program, then swaps its file name and its folder where the paths give
// others. With /opt/a/lum running, the name "cli" and the folder /srv/b lead to /srv/b/cli.
fs::path render_program(const LumRenderPaths& paths)
{
    std::error_code ignored;
    fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    if (!paths.executableName.empty())
        program.replace_filename(paths.executableName);
    return paths.applicationFolder.empty() ? program : paths.applicationFolder / program.filename();
}

/// The child gets none of the open files and sockets but the standard streams, since it may outlive this process.
std::optional<pid_t> spawn(std::vector<std::string> arguments)
{
    // The pointers lead into the strings of arguments, which therefore must stay unchanged until
    // the spawn has returned.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    // The error comes back as the result, not in errno. The first argument is used as a path and
    // not looked up in PATH.
    const int error = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

// A child that has ended stays a zombie until it is waited for. A signal can interrupt the wait,
// which then starts again.
void reap(pid_t child)
{
    while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
    }
}

} // namespace

bool zevRT_start_render_process(const LumRenderPaths& paths, const std::string& scene_file)
{
    // A bare name might be taken for an option.
    const std::string file = fs::path(".") / scene_file;
    // "job" becomes "./job", while an absolute path comes through the join unchanged.
    const std::optional<pid_t> child = spawn({render_program(paths), "-render", "-remove", file});
    if (child)
        std::thread(reap, *child).detach();
    else
        zev_warning("Failed starting new Lumetra process\n");
    return child.has_value();
}

bool zevRT_append_to_queue_file(const LumRenderPaths& paths, const std::string& scene_file)
{
    // The list is rewritten whole, so a full disk leaves the jobs that it named before.
    const std::string path = paths.zsnFilesFolder + "/q.ext";
    std::string lines;
    // No list yet means an empty start. One that exists but cannot be read is a failure, since
    // writing on would lose the jobs in it.
    if (std::error_code error; std::filesystem::exists(path, error)) {
        const std::optional<std::string> earlier = zev_read_file(path.c_str());
        if (!earlier) {
            zev_critical("Cannot not open \"%s\"\n", path.c_str());
            return false;
        }
        lines = *earlier;
    }
    // Without this, a last line that lacks its line break would run into the new entry.
    if (!lines.empty() && !lines.ends_with('\n'))
        lines += '\n';
    lines += "name: " + scene_file + "\n";
    zevSafe_file queue(path);
    if (!queue) {
        zev_critical("Cannot not open \"%s\"\n", path.c_str());
        return false;
    }
    if (!queue.write(lines) || !queue.commit()) {
        zev_critical("Cannot write \"%s\": %s\n", path.c_str(), queue.error().c_str());
        return false;
    }
    return true;
}
