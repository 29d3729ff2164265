#pragma once

// The steps of `zev_aux_init` and `zev_aux_exit`, which nobody else calls.

void zev_messages_init();
void zev_messages_exit();
void zev_memory_init();
void zev_memory_exit();
void zev_search_path_init();
void zev_search_path_exit();
