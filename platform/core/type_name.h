#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// A class's name without its namespace, template arguments or pointer marks.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Platform
