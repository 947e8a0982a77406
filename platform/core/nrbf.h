#pragma once

// The published MS-NRBF object-graph format, as far as plain classes, strings and arrays of classes go.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Nrbf {

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& reason)
        : std::runtime_error("Unreadable object stream: " + reason) {}
};

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };

enum class PrimitiveType : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11, DateTime = 13 };

/// In bytes; 0 for a type that is not supported.
constexpr size_t SizeOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean: return 1;
    case PrimitiveType::Int32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::DateTime: return 8;
    default: return 0;
    }
}

struct Member {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className; ///< For the two class types.
};

struct ClassInfo {
    std::string name;
    std::vector<Member> members;
    bool isSystem = false; ///< In the standard library rather than the stream's own.
};

} // namespace Platform::Nrbf
