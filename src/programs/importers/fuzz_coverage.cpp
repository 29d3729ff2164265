// Built into the importers only when the build is instrumented for the fuzzer, which starts them as child processes.
// Their coverage counters live in their own memory, where the fuzzer cannot see them: at exit they are written to
// the file that LUMETRA_FUZZ_COVERAGE names, and the fuzzer takes them for its own. A run that crashes writes none.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

extern "C" {
// The counters of this program's own code, which the instrumentation puts in one section.
extern __attribute__((weak)) uint8_t __start___sancov_cntrs[];
extern __attribute__((weak)) uint8_t __stop___sancov_cntrs[];
}

namespace {

__attribute__((destructor)) void write_coverage()
{
    const char* path = std::getenv("LUMETRA_FUZZ_COVERAGE");
    if (!path || !__start___sancov_cntrs)
        return;
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    for (const uint8_t* next = __start___sancov_cntrs; next < __stop___sancov_cntrs;) {
        const ssize_t written = write(file, next, size_t(__stop___sancov_cntrs - next));
        if (written <= 0)
            break;
        next += written;
    }
    close(file);
}

} // namespace
