#pragma once

#include <cstddef>

/// Maps `size` bytes that end exactly where an inaccessible page begins; null when out of memory.
void* zev_guarded_alloc(size_t size);

/// Unmaps such a block. Ends the process when something has written in front of it.
void zev_guarded_free(void* block, size_t size);
