/*
 * Looks up the launch's window among its services on each call.
 */
#include "platform/services/window.h"

#include "platform/core/launch.h"

namespace Platform {

Window& Screen() {
    return Services::Get<Window>();
}

} // namespace Platform
