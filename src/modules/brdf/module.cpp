#include "core/scene/module_class.h"

// The material, light and texture modules link against this one, which has no classes of its own to install.
ZEV_MODULE_ENTRY() {}
