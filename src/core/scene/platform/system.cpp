#include "core/scene/platform/system.h"

#include "core/scene/platform/services.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace {

constinit std::mutex services_lock;
constinit int services_users = 0;

} // namespace

void zev_aux_init()
{
    const std::scoped_lock guard(services_lock);
    if (services_users++ > 0)
        return;
    zev_messages_init();
    zev_memory_init();
    zev_search_path_init();
}

void zev_aux_exit()
{
    const std::scoped_lock guard(services_lock);
    if (services_users == 0 || --services_users > 0)
        return;
    zev_search_path_exit();
    zev_memory_exit();
    zev_messages_exit();
}

int zev_aux_init_count()
{
    const std::scoped_lock guard(services_lock);
    return services_users;
}

int zev_execute(const char* program, char* const* arguments, bool wait, int* status)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Only the standard streams: any other descriptor of this process may belong to a pipe that someone waits on.
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execvp(program, arguments);
        _exit(255);
    }

    int wait_status = 0;
    while (waitpid(child, &wait_status, wait ? 0 : WNOHANG) < 0 && errno == EINTR) {
    }
    if (status)
        *status = wait_status;
    return child;
}

int zev_cpu_count()
{
    cpu_set_t allowed;
    const bool known = sched_getaffinity(0, sizeof allowed, &allowed) == 0;
    return std::max(1, known ? CPU_COUNT(&allowed) : int(sysconf(_SC_NPROCESSORS_ONLN)));
}

uint64_t zev_physical_memory()
{
    const long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && page_size > 0 ? uint64_t(pages) * uint64_t(page_size) : 0;
}

bool zev_cpu_has_sse2()
{
    return __builtin_cpu_supports("sse2");
}

bool zev_cpu_has_ssse3()
{
    return __builtin_cpu_supports("ssse3");
}
