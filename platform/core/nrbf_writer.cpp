#include "platform/core/nrbf_writer.h"

namespace Platform::Nrbf {

Writer::Writer(std::string_view libraryName) {
    constexpr int NO_HEADERS = -1, MAJOR_VERSION = 1, MINOR_VERSION = 0;
    Byte(RecordType::Header);
    for (const int field : {ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION}) Int32(field);
    Byte(RecordType::Library);
    Int32(LIBRARY_ID);
    Text(libraryName);
}

void Writer::BeginObject(int32_t id, const ClassInfo& info) {
    const auto [first, isFirst] = firstInstances.try_emplace(info.name, id);
    if (!isFirst) {
        Byte(RecordType::ClassWithId);
        Int32(id);
        Int32(first->second);
        return;
    }
    Byte(info.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    Text(info.name);
    DescribeMembers(info);
    if (!info.isSystem) Int32(LIBRARY_ID);
}

void Writer::DescribeMembers(const ClassInfo& info) {
    Int32(std::ssize(info.members));
    for (const Member& member : info.members) Text(member.name);
    for (const Member& member : info.members) Byte(member.type);
    for (const Member& member : info.members) {
        if (member.type == BinaryType::Primitive) Byte(member.primitive);
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class)
            Text(member.className);
        if (member.type == BinaryType::Class) Int32(LIBRARY_ID);
    }
}

void Writer::BeginArray(int32_t id, std::string_view elementClass, size_t length) {
    constexpr int SINGLE_DIMENSION = 0, RANK = 1;
    Byte(RecordType::BinaryArray);
    Int32(id);
    Byte(SINGLE_DIMENSION);
    Int32(RANK);
    Int32(int64_t(length));
    Byte(BinaryType::Class);
    Text(elementClass);
    Int32(LIBRARY_ID);
}

void Writer::Reference(int32_t id) {
    Byte(RecordType::Reference);
    Int32(id);
}

void Writer::Nulls(size_t count) {
    if (count > UINT8_MAX) {
        Byte(RecordType::LongNullRun);
        Int32(int64_t(count));
    } else if (count > 1) {
        Byte(RecordType::ShortNullRun);
        Byte(count);
    } else if (count == 1) {
        Byte(RecordType::Null);
    }
}

void Writer::String(const std::string* text) {
    if (!text) return Nulls(1);
    // A repeated string uses up an id too, as it does with the format's standard writer.
    const auto [known, isNew] = stringIds.try_emplace(text, NextId());
    if (!isNew) return Reference(known->second);
    Byte(RecordType::String);
    Int32(known->second);
    Text(*text);
}

std::string Writer::Finish() {
    Byte(RecordType::MessageEnd);
    return std::move(stream);
}

void Writer::Bytes(uint64_t value, size_t count) {
    for (; count > 0; --count, value >>= 8) stream += static_cast<char>(value);
}

void Writer::Text(std::string_view text) {
    // The length comes seven bits at a time, lowest first; the top bit says that more follow.
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
    Byte(length);
    stream += text;
}

} // namespace Platform::Nrbf
