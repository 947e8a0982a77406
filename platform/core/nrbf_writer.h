#pragma once

#include "platform/core/nrbf.h"

#include <map>
#include <string_view>

namespace Platform::Nrbf {

/// Writes one stream with one library, record by record. An object is begun, and then given its members'
/// values or its elements in order.
class Writer {
public:
    static constexpr int32_t ROOT_ID = 1;

    explicit Writer(std::string_view libraryName);

    /// An id for an object that is yet to be written.
    int32_t NextId() { return ++lastId; }

    /// The class is described with its first instance only.
    void BeginObject(int32_t id, const ClassInfo& info);
    void BeginArray(int32_t id, std::string_view elementClass, size_t length);

    void Primitive(PrimitiveType type, uint64_t bits) { Bytes(bits, SizeOf(type)); }
    void Reference(int32_t id);
    void Nulls(size_t count);

    /// May be null. A string object is written once and referred to after that, so it must stay where it is.
    void String(const std::string* text);

    std::string Finish();

private:
    static constexpr int32_t LIBRARY_ID = 2;

    void Bytes(uint64_t value, size_t count);
    void Byte(auto value) { Bytes(static_cast<uint8_t>(value), 1); }
    void Int32(int64_t value) { Bytes(static_cast<uint64_t>(value), 4); }
    void Text(std::string_view text);
    void DescribeMembers(const ClassInfo& info);

    std::string stream;
    int32_t lastId = LIBRARY_ID;
    std::map<std::string, int32_t> firstInstances;
    std::map<const std::string*, int32_t> stringIds;
};

} // namespace Platform::Nrbf
