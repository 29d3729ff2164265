#pragma once

#include <cstdint>
#include <string>

class zevScene;

/// Brings up locks, messages, memory and the search path. Calls nest; the last `zev_aux_exit` shuts them down.
void zev_aux_init();
void zev_aux_exit();
int zev_aux_init_count();

void zev_begin_timing();

/// The seconds since `zev_begin_timing`.
float zev_end_timing(bool with_children);
float zev_get_elapsed_time();
void zev_timing_thread_exit(bool relative);
void zev_print_timing(const char* name);

/// Such as "61.00 seconds (1 min. and 1 s.)".
std::string zev_format_duration(double seconds);

/// Wall-clock seconds since the epoch.
double zev_get_time();

/// The processors that this process may use; at least 1.
int zev_cpu_count();
/// The bytes of this machine's memory.
uint64_t zev_physical_memory();
bool zev_cpu_has_sse2();
bool zev_cpu_has_ssse3();

/// Starts a program found on PATH with null-terminated `arguments` and returns its process id, or -1. `status`, which
/// may be null, gets the raw wait status; a program that cannot be started exits with 255.
int zev_execute(const char* program, char* const* arguments, bool wait, int* status);

/// The folder that holds the core library, and with it the programs and modules; ends in '/'.
const std::string& zev_application_directory();

/// Tries the current directory, the system's loader and the search path. `global` offers the library's symbols to
/// those loaded later. A library that is merely absent gives null without a message.
void* zev_shared_library_open(const char* name, bool global);

/// For names that come from a file: opens only a library that lies in the application's folder or a folder of ZEVPATH.
/// An empty `application_directory` stands for `zev_application_directory`.
void* zev_shared_library_open_installed(const char* name, bool global, const std::string& application_directory = {});
void* zev_shared_library_lookup_func(void* library, const char* symbol);

/// True when closing failed.
bool zev_shared_library_close(void* library);

/// Faults are left to the system, so that it can write a core dump.
inline void zev_set_fault_handler(zevScene&, void (*)(zevScene&)) {}
