/*
 * Sends a window the WM_DELETE_WINDOW message over a short-lived X connection, leaving its program
 * to shut itself down.
 */
#include "tests/window/close_request.h"

#include <X11/Xlib.h>

namespace Testing {

bool RequestClose(const std::string& display, unsigned long window) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes to the client that created the window.
    XSendEvent(connection, window, False, NoEventMask, &event);
    XFlush(connection);
    XCloseDisplay(connection);
    // True means only that the display was reached; callers wait for the exit themselves.
    return true;
}

} // namespace Testing
