/*
 * Turns a binary object stream into a flat map of objects by id, then answers typed lookups on it.
 * The parser makes one forward pass, and each record type decides which bytes are read next, so
 * the order of reads is the format itself. Objects written inside others are read recursively but
 * stored beside them, leaving only an id in the parent. Any broken rule throws a FormatError, so a
 * caller gets a complete graph or none.
 */
#include "platform/core/nrbf_reader.h"

#include <set>

namespace Platform::Nrbf {
namespace {

// Bounds the recursion from ReadObject through ReadContent and back, and with it the use of the
// stack. Only objects written inline count; references add no depth.
constexpr int MAX_NESTING = 16;
constexpr size_t MAX_MEMBERS = 256;

void Require(bool condition, const char* reason) {
    if (!condition) throw FormatError(reason);
}

// Id 0 is refused because zero bits stand for null. Going through 32 unsigned bits keeps a
// negative id from being sign-extended: -1 is stored as 0xFFFFFFFF, and Follow casts it back to
// -1.
Value ReferenceTo(int32_t id) {
    Require(id != 0, "an object has the id 0");
    return {.bits = static_cast<uint32_t>(id)};
}

class Parser {
public:
    explicit Parser(std::string_view stream) : rest(stream) {}

    Graph Parse() {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
            ReadObject(type, 0);
        // This has to wait for the end, since a reference may come before the object it names. The
        // root is checked here too.
        for (const int32_t id : referenced) Require(graph.objects.contains(id), "a reference leads nowhere");
        return std::move(graph);
    }

private:
    // The view points into the caller's stream, so whatever outlives parsing must be copied, as
    // Text does.
    std::string_view Take(size_t count) {
        Require(count <= rest.size(), "it ends too soon");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Little-endian: the bytes 01 02 00 00 give 513. The count must not exceed 8, the width of the
    // result.
    uint64_t Bytes(size_t count) {
        uint64_t value = 0;
        const std::string_view bytes = Take(count);
        for (size_t i = 0; i < count; ++i) value |= uint64_t(uint8_t(bytes[i])) << 8 * i;
        return value;
    }

    uint8_t Byte() { return uint8_t(Bytes(1)); }
    int32_t Int32() { return int32_t(Bytes(4)); }

    size_t Count() {
        const int32_t count = Int32();
        Require(count >= 0, "a length is negative");
        return size_t(count);
    }

    // The length comes first, seven bits to a byte with the lowest first, and a set high bit means
    // more follow: AC 02 is 44 + (2 << 7) = 300. Five bytes are the limit. Take checks the length
    // before the string is allocated.
    std::string Text() {
        constexpr int MAX_LENGTH_BITS = 35;
        size_t length = 0;
        for (int shift = 0; shift < MAX_LENGTH_BITS; shift += 7) {
            const uint8_t part = Byte();
            length |= size_t(part & 0x7F) << shift;
            if (part < 0x80) return std::string(Take(length));
        }
        throw FormatError("a string's length has no end");
    }

    Value ReadReference() {
        referenced.push_back(Int32());
        return ReferenceTo(referenced.back());
    }

    void ReadHeader() {
        Require(RecordType(Byte()) == RecordType::Header, "it has no header");
        graph.root = ReadReference();
        Int32(); // The id of the message headers, which only remote calls have.
        const int32_t major = Int32();
        const int32_t minor = Int32();
        Require(major == 1 && minor == 0, "its version is unknown");
    }

    /// A library may be announced before any record.
    RecordType NextRecord() {
        while (true) {
            const auto type = RecordType(Byte());
            if (type != RecordType::Library) return type;
            libraries.insert(Int32());
            Text();
        }
    }

    // The library must have been announced earlier in the stream, where NextRecord collects the
    // ids.
    void ReadLibraryId() { Require(libraries.contains(Int32()), "a library is unknown"); }

    void ReadTypeDetails(Member& member) {
        switch (member.type) {
        case BinaryType::Primitive:
            member.primitive = PrimitiveType(Byte());
            return Require(SizeOf(member.primitive) > 0, "a primitive type is not supported");
        case BinaryType::String: return;
        case BinaryType::SystemClass: member.className = Text(); return;
        case BinaryType::Class: member.className = Text(); return ReadLibraryId();
        }
        // Casting a byte to the enum checks nothing, so unknown values end up here.
        throw FormatError("a member's type is not supported");
    }

    std::shared_ptr<const ClassInfo> ReadClass(int32_t id, bool isSystem) {
        auto info = std::make_shared<ClassInfo>(ClassInfo{.name = Text(), .isSystem = isSystem});
        const size_t count = Count();
        Require(count <= MAX_MEMBERS, "a class has too many members");
        // The format stores columns, not rows: all names, then all types, then the details of each
        // type. The three loops cannot be merged.
        for (size_t i = 0; i < count; ++i) info->members.push_back({.name = Text()});
        for (Member& member : info->members) member.type = BinaryType(Byte());
        for (Member& member : info->members) ReadTypeDetails(member);
        if (!isSystem) ReadLibraryId();
        // Registered before the instance's values are read, so that a member holding another
        // object of this class can already refer to it by this id.
        return classes[id] = info;
    }

    // The id read here is that of the object which first described the class, not of the one being
    // read.
    std::shared_ptr<const ClassInfo> ReadKnownClass() {
        const auto known = classes.find(Int32());
        Require(known != classes.end(), "an object's class was never described");
        return known->second;
    }

    Object ReadInstance(std::shared_ptr<const ClassInfo> info, int depth) {
        Object instance{.kind = Object::Kind::Instance, .info = std::move(info)};
        for (const Member& member : instance.info->members) {
            const bool isPrimitive = member.type == BinaryType::Primitive;
            instance.values.push_back(isPrimitive ? Value{member.primitive, Bytes(SizeOf(member.primitive))}
                                                  : ReadValue(NextRecord(), depth));
        }
        return instance;
    }

    Object ReadArray(int depth) {
        const bool isSingle = Byte() == 0;
        // The rank is read only after the kind of array has been accepted.
        Require(isSingle && Int32() == 1, "an array has several dimensions");
        Object array{.kind = Object::Kind::Array, .length = Count()};
        Member element{.type = BinaryType(Byte())};
        Require(element.type == BinaryType::Class, "an array's type is not supported");
        ReadTypeDetails(element);
        // An array's info has a name but no members; Object::Get must therefore not index them.
        array.info = std::make_shared<ClassInfo>(ClassInfo{.name = std::move(element.className)});

        size_t filled = 0;
        // An array of 5 may hold one object and a run of 4 nulls: one value is stored and length
        // stays 5. The positions of the nulls are not kept. Even the largest run cannot wrap the
        // counter, as both lengths fit in 31 bits.
        while (filled < array.length) {
            const RecordType type = NextRecord();
            if (type == RecordType::ShortNullRun || type == RecordType::LongNullRun) {
                filled += type == RecordType::ShortNullRun ? Byte() : Count();
            } else {
                if (type != RecordType::Null) array.values.push_back(ReadValue(type, depth));
                ++filled;
            }
        }
        // A run can step past the end, which ends the loop but is not a match.
        Require(filled == array.length, "a run of nulls overruns its array");
        return array;
    }

    Value ReadValue(RecordType type, int depth) {
        if (type == RecordType::Null) return {};
        return type == RecordType::Reference ? ReadReference() : ReadObject(type, depth + 1);
    }

    Object ReadContent(RecordType type, int32_t id, int depth) {
        switch (type) {
        case RecordType::String:
            return {.kind = Object::Kind::String, .text = std::make_shared<std::string>(Text())};
        case RecordType::BinaryArray: return ReadArray(depth);
        case RecordType::ClassWithId: return ReadInstance(ReadKnownClass(), depth);
        case RecordType::ClassWithMembersAndTypes: return ReadInstance(ReadClass(id, false), depth);
        case RecordType::SystemClassWithMembersAndTypes: return ReadInstance(ReadClass(id, true), depth);
        // Null runs land here when they stand for an instance's members; only ReadArray accepts
        // them.
        default: throw FormatError("a record of type " + std::to_string(int(type)) + " is not expected");
        }
    }

    Value ReadObject(RecordType type, int depth) {
        Require(depth <= MAX_NESTING, "objects are nested too deeply");
        const int32_t id = Int32();
        // The content is read before the insertion, so nested objects enter the map ahead of their
        // parent. An id repeated anywhere, even by an object inside its namesake, fails here.
        Require(graph.objects.emplace(id, ReadContent(type, id, depth)).second, "two objects have one id");
        return ReferenceTo(id);
    }

    std::string_view rest;
    Graph graph;
    std::map<int32_t, std::shared_ptr<const ClassInfo>> classes;
    std::set<int32_t> libraries;
    std::vector<int32_t> referenced;
};

} // namespace

const Value& Object::Get(std::string_view member) const {
    // An instance has one value for each member, in the same order, so one index serves both.
    // Other kinds skip the loop and throw.
    for (size_t i = 0; kind == Kind::Instance && i < values.size(); ++i)
        if (info->members[i].name == member) return values[i];
    throw FormatError("the member \"" + std::string(member) + "\" is missing");
}

// Returns the raw bits, which the caller must convert: a Single of 1.0 comes back as 0x3F800000.
uint64_t Object::Primitive(std::string_view member, PrimitiveType type) const {
    const Value& value = Get(member);
    Require(value.primitive == type, "a member has the wrong type");
    return value.bits;
}

Graph Graph::Read(std::string_view stream) {
    return Parser(stream).Parse();
}

const Object* Graph::Follow(const Value& reference, Object::Kind kind) const {
    Require(reference.primitive == PrimitiveType::None, "a member has the wrong type");
    if (reference.bits == 0) return nullptr;
    // The lookup finds its object for any reference taken from this same graph, because parsing
    // has checked them all. The pointer returned is into the map and lasts no longer than the
    // graph.
    const Object& object = objects.at(int32_t(reference.bits));
    Require(object.kind == kind, "a reference leads to the wrong kind of object");
    return &object;
}

} // namespace Platform::Nrbf
