#pragma once

struct LumStartupOptions;
class QString;

/// The exit status of a job that was not finished.
inline constexpr int batchFailure = -1;

/// Renders the job that the options' scene file carries, without the main window. Returns 0 when it is finished.
int runBatchRender(const LumStartupOptions& options);

/// Tells standard error and, where there is a display, the user.
void reportBatchError(const QString& message);
