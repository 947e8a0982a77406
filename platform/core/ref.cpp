#include "platform/core/ref.h"

#include "platform/core/type_name.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Platform {
namespace {

/// Belongs to the process, not to a launch: a handle kept from an earlier launch must still read as null.
struct Generations {
    std::deque<uint32_t> counters;
    std::vector<uint32_t*> unused;
};

Generations& AllGenerations() {
    static Generations generations;
    return generations;
}

} // namespace

Referable::Referable() {
    auto& [counters, unused] = AllGenerations();
    if (unused.empty()) unused.push_back(&counters.emplace_back());
    generation = unused.back();
    unused.pop_back();
}

Referable::~Referable() {
    ++*generation;
    AllGenerations().unused.push_back(generation);
}

void ThrowNullRef(const std::type_info& type) {
    throw std::logic_error("Use of a missing or destroyed " + TypeName(type));
}

} // namespace Platform
