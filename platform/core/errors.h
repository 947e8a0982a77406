#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

/// A shipped data file is missing or malformed. During start-up this ends the program.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& member, const std::string& reason)
        : std::runtime_error(file + ": " + (member.empty() ? "" : member + ": ") + reason) {}
};

/// Deals with the exception in flight: logs it, or passes it on if it is a `DataError` during start-up.
void ReportEscapedException();

#ifdef STAVORO_SANITIZED
namespace Detail {
inline thread_local int guardedCalls = 0;
}
#endif

/// How many calls of `Guarded` are under way on this thread. Counted only in sanitized builds, for their
/// checks of invariants; elsewhere always 0.
inline int RunningGuardedCalls() {
#ifdef STAVORO_SANITIZED
    return Detail::guardedCalls;
#else
    return 0;
#endif
}

/// Runs game code on behalf of the frame, which goes on whatever that code throws.
template <class Callback>
void Guarded(Callback&& callback) {
#ifdef STAVORO_SANITIZED
    struct Count {
        Count() { ++Detail::guardedCalls; }
        ~Count() { --Detail::guardedCalls; }
    } count;
#endif
    try {
        callback();
    } catch (const std::exception&) {
        ReportEscapedException();
    }
}

/// While one exists, a `DataError` is not survivable: it reaches whoever is loading.
class StartUpScope {
public:
    StartUpScope();
    ~StartUpScope();
};

} // namespace Platform
