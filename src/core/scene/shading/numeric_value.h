#pragma once

#include "core/scene/shading/parameters.h"

/// Whether a parameter of the type holds nothing but numbers, so that no value can make it point astray.
bool zev_is_numeric(zevType type);

/// Converts by value between two numeric types, component by component, as far as both have components.
void zev_convert_numbers(zevType from, const void* source, zevType to, void* target);
