/*
 * Decides whether an exception that escaped a callback is logged or passed on, by a count of the
 * live `StartUpScope` objects, which may therefore nest.
 */
#include "platform/core/errors.h"

#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

struct StartUp {
    int depth = 0;
};

} // namespace

void ReportEscapedException() {
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block.
        throw;
    } catch (const DataError& error) {
        if (Launch::State<StartUp>().depth > 0) throw;
        Log::Error("{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception: {}", error.what());
    }
}

StartUpScope::StartUpScope() {
    ++Launch::State<StartUp>().depth;
}

StartUpScope::~StartUpScope() {
    --Launch::State<StartUp>().depth;
}

} // namespace Platform
