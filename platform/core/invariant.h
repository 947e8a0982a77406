#pragma once

// Run-time checks of the invariants that files state at their top. They cost a little at every change
// they watch, so they run only in sanitized builds, and are compiled but never run elsewhere. A broken one
// is logged as an error that names the condition, the file and the line: the tests and the monkey fail on
// any logged error, and still report what they were doing when it happened.

namespace Platform {

/// Logs that `condition` was false at `file`:`line`.
void ReportBrokenInvariant(const char* condition, const char* file, int line);

} // namespace Platform

#ifdef STAVORO_SANITIZED
#define STAVORO_INVARIANT(condition)                                                                         \
    do {                                                                                                     \
        if (!(condition)) ::Platform::ReportBrokenInvariant(#condition, __FILE__, __LINE__);                 \
    } while (false)
#else
#define STAVORO_INVARIANT(condition)                                                                         \
    do {                                                                                                     \
        if (false) static_cast<void>(condition);                                                             \
    } while (false)
#endif
