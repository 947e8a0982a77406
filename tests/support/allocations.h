#pragma once

#include <cstddef>
#include <functional>

namespace Testing {

/// How often `work` calls `new` on this thread. Always 0 under a sanitizer, which has its own allocator.
size_t CountAllocations(const std::function<void()>& work);

} // namespace Testing
