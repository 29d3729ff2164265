#pragma once

/// How many times longer the product takes in this build. The sanitizers watch every memory access and slow the
/// renderer down several times, so waits for a result that only takes long enough give it that much more time.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr int time_scale = 5;
#else
inline constexpr int time_scale = 1;
#endif
