#pragma once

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

/// Wall-clock seconds since the epoch.
double zev_get_time();

/// The processors that this process may use; at least 1.
int zev_cpu_count();
bool zev_cpu_has_sse2();
bool zev_cpu_has_ssse3();
