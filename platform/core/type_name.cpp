#include "platform/core/type_name.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Platform {

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);

    name = name.substr(0, name.find_first_of("<*"));
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Platform
