#pragma once

// Kept apart from the tests: the X headers define macros that clash with ordinary names.

#include <string>

namespace Testing {

/// Asks a window of the display to close, as a title bar's close button does; false if the display
/// cannot be reached.
bool RequestClose(const std::string& display, unsigned long window);

} // namespace Testing
