/*
 * Turns a save into the bytes of its file and back, in .NET's binary serialization format.
 * `Encoder` writes the root, the record array, the list, the records and last the list's own
 * array; `Decoder` reads the whole object graph first, checks its classes and then follows the
 * root's members. Both rely on the same names and member types. Only `saveObjects` is encoded, so
 * live records must be flushed before.
 */
#include "framework/save/save_format.h"

#include "platform/core/nrbf_reader.h"
#include "platform/core/nrbf_writer.h"

#include <bit>

namespace Corvane {
namespace {

using Nrbf::BinaryType;
using Nrbf::FormatError;
using Kind = Nrbf::Object::Kind;
using Nrbf::PrimitiveType;

// The names in the file. They are in players' saves, so none can change.
constexpr char LIBRARY[] = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char ROOT_CLASS[] = "Corvane.GlobalSave";
constexpr char CONTAINER_CLASS[] = "Corvane.SavedDataContainer";
constexpr char ARRAY_CLASS[] = "Corvane.SavedDataContainer[]";
// Only the start of the list's name: `Classes` appends the library and the closing brackets, while
// `CheckClasses` accepts any ending.
constexpr char LIST_CLASS_PREFIX[] = "System.Collections.Generic.List`1[[Corvane.SavedDataContainer, ";
constexpr char TIME_MEMBER[] = "<Time>k__BackingField";
constexpr char RESTORED_MEMBER[] = "<Restored>k__BackingField";

constexpr size_t MIN_LIST_CAPACITY = 4;

/// Unlike a packed date, a date in the stream keeps its local ticks unconverted under its kind.
constexpr int DATE_KIND_SHIFT = 62;

Nrbf::Member PrimitiveMember(const char* name, PrimitiveType type) {
    return {name, BinaryType::Primitive, type};
}

// The layouts of the three classes. Values go out without their names, so `WriteRoot`, `WriteList`
// and `WriteContainer` must keep to the member order given here. `list` stands before `root`
// because `root` copies its name during construction.
struct Classes {
    Nrbf::ClassInfo list{std::string(LIST_CLASS_PREFIX) + LIBRARY + "]]",
                         {{"_items", BinaryType::Class, PrimitiveType::None, ARRAY_CLASS},
                          PrimitiveMember("_size", PrimitiveType::Int32),
                          PrimitiveMember("_version", PrimitiveType::Int32)},
                         true};
    Nrbf::ClassInfo container{CONTAINER_CLASS,
                              {PrimitiveMember("hash", PrimitiveType::Int32),
                               {"json", BinaryType::String},
                               PrimitiveMember(RESTORED_MEMBER, PrimitiveType::Boolean)}};
    Nrbf::ClassInfo root{ROOT_CLASS,
                         {{"buildId", BinaryType::String},
                          PrimitiveMember("levelId", PrimitiveType::Int32),
                          {"saveObjects", BinaryType::Class, PrimitiveType::None, ARRAY_CLASS},
                          {"saveObjectsList", BinaryType::SystemClass, PrimitiveType::None, list.name},
                          PrimitiveMember("gameTime", PrimitiveType::Single),
                          PrimitiveMember("lastExitTime", PrimitiveType::DateTime),
                          PrimitiveMember("lastFlushTime", PrimitiveType::Single),
                          PrimitiveMember(TIME_MEMBER, PrimitiveType::Single)}};
};

/// Objects go out in the order they are first referred to, as the format's standard writer has it.
class Encoder {
public:
    explicit Encoder(const GlobalSave& save) : save(save), count(save.saveObjects.size()) {}

    std::string Encode() {
        WriteRoot();
        // The array refers to records that are written only after it and the list, so their ids
        // are reserved here.
        for (size_t i = 0; i < count; ++i) containerIds.push_back(out.NextId());
        WriteArray(arrayId, count);

        // An empty list shares the empty array; any other has its own, with room to spare.
        const int32_t itemsId = count == 0 ? arrayId : out.NextId();
        WriteList(itemsId);
        for (size_t i = 0; i < count; ++i) WriteContainer(containerIds[i], save.saveObjects[i]);
        // Capacities are powers of two from 4 up: 3 records get 4 slots and 5 get 8, with nulls in
        // the slots left over.
        if (count > 0) WriteArray(itemsId, std::max(MIN_LIST_CAPACITY, std::bit_ceil(count)));
        return out.Finish();
    }

private:
    // Passes the bits, not the number: 1.0f goes out as 0x3F800000, where a plain conversion would
    // give 1.
    void WriteSingle(float value) { out.Primitive(PrimitiveType::Single, std::bit_cast<uint32_t>(value)); }

    void WriteRoot() {
        out.BeginObject(Nrbf::Writer::ROOT_ID, classes.root);
        out.String(save.buildId.get());
        out.Primitive(PrimitiveType::Int32, uint32_t(save.levelId));
        // Both ids are taken here and used by the later methods, so the root has to be written
        // first.
        out.Reference(arrayId = out.NextId());
        out.Reference(listId = out.NextId());
        WriteSingle(save.gameTime);
        // The kind takes the top two bits and the ticks the 62 below. It is widened before the
        // shift, which a 32-bit integer could not hold.
        out.Primitive(PrimitiveType::DateTime,
                      uint64_t(save.lastExitTime.Kind()) << DATE_KIND_SHIFT | save.lastExitTime.Ticks());
        WriteSingle(save.lastFlushTime);
        WriteSingle(save.Time);
    }

    // Serves both arrays. The first has a `length` equal to `count` and gets no nulls. A `length`
    // below `count` would make the unsigned difference wrap to a huge number.
    void WriteArray(int32_t id, size_t length) {
        out.BeginArray(id, CONTAINER_CLASS, length);
        for (const int32_t containerId : containerIds) out.Reference(containerId);
        out.Nulls(length - count);
    }

    void WriteList(int32_t itemsId) {
        out.BeginObject(listId, classes.list);
        out.Reference(itemsId);
        out.Primitive(PrimitiveType::Int32, count); // The size.
        out.Primitive(PrimitiveType::Int32, count); // The version: one change for each record added.
    }

    void WriteContainer(int32_t id, const SavedDataContainer& container) {
        out.BeginObject(id, classes.container);
        // The cast keeps a negative hash within 32 bits: -1 goes out as 0xFFFFFFFF, and the
        // `int32_t` in `Records` turns it back into -1.
        out.Primitive(PrimitiveType::Int32, uint32_t(container.hash));
        out.String(container.json.get());
        out.Primitive(PrimitiveType::Boolean, container.Restored);
    }

    const GlobalSave& save;
    const size_t count;
    const Classes classes;
    Nrbf::Writer out{LIBRARY};
    int32_t arrayId = 0;
    int32_t listId = 0;
    std::vector<int32_t> containerIds;
};

/// Each member is followed only to the one class it may hold, which leaves no room for a cycle.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : graph(Nrbf::Graph::Read(bytes)) {}

    GlobalSave Decode() const {
        CheckClasses();
        const Nrbf::Object& root = Instance(graph.root, ROOT_CLASS);
        // The list is checked but not returned: `saveObjectsList` stays empty until
        // `GlobalSave::Init` fills it from `saveObjects`.
        CheckList(root.Get("saveObjectsList"));
        return {.buildId = Text(root.Get("buildId")),
                .levelId = int32_t(root.Primitive("levelId", PrimitiveType::Int32)),
                .saveObjects = Records(root.Get("saveObjects")),
                .gameTime = ReadSingle(root, "gameTime"),
                .lastExitTime = ReadDate(root, "lastExitTime"),
                .lastFlushTime = ReadSingle(root, "lastFlushTime"),
                .Time = ReadSingle(root, TIME_MEMBER)};
    }

private:
    static float ReadSingle(const Nrbf::Object& object, std::string_view member) {
        return std::bit_cast<float>(uint32_t(object.Primitive(member, PrimitiveType::Single)));
    }

    // Splits what `WriteRoot` packed. With 01 in the top bits and 500 below, `kind` is 1; the
    // shift binds before the XOR, which then clears those two bits and leaves 500 ticks.
    static DateTime ReadDate(const Nrbf::Object& object, std::string_view member) {
        const uint64_t bits = object.Primitive(member, PrimitiveType::DateTime);
        const uint64_t kind = bits >> DATE_KIND_SHIFT;
        // The fourth kind is local too: it marks the hour that repeats when the clocks go back.
        return DateTime(int64_t(bits ^ kind << DATE_KIND_SHIFT),
                        std::min(DateTimeKind(kind), DateTimeKind::Local));
    }

    // Goes over the whole graph, not just what the root leads to, so one object of an unknown
    // class rejects the file before a member is read.
    void CheckClasses() const {
        for (const auto& [id, object] : graph.objects) {
            if (!object.info) continue;
            const std::string& name = object.info->name;
            if (name != ROOT_CLASS && name != CONTAINER_CLASS && !name.starts_with(LIST_CLASS_PREFIX))
                throw FormatError("it holds an unknown class");
        }
    }

    // For references that must lead to an object: a null one throws just as a wrong class does.
    // The result belongs to `graph` and lasts no longer than the decoder.
    const Nrbf::Object& Instance(const Nrbf::Value& reference, std::string_view className) const {
        const Nrbf::Object* object = graph.Follow(reference, Kind::Instance);
        if (!object || object->info->name != className)
            throw FormatError("expected a " + std::string(className));
        return *object;
    }

    // A null text stays null and does not become an empty one: `SavedDataContainer::Restore`
    // creates the defaults for null, but would try to parse an empty string. The text is shared,
    // so it outlives the graph.
    SharedText Text(const Nrbf::Value& reference) const {
        const Nrbf::Object* object = graph.Follow(reference, Kind::String);
        return object ? object->text : nullptr;
    }

    std::vector<SavedDataContainer> Records(const Nrbf::Value& reference) const {
        std::vector<SavedDataContainer> records;
        const Nrbf::Object* array = graph.Follow(reference, Kind::Array);
        if (!array) return records;
        // Nulls count towards `length` but are not among `values`, so 4 slots with 3 values mean a
        // null record. Without an array at all, the save simply has no records.
        if (array->values.size() != array->length) throw FormatError("a record is null");
        for (const Nrbf::Value& element : array->values) {
            const Nrbf::Object& container = Instance(element, CONTAINER_CLASS);
            records.push_back({int32_t(container.Primitive("hash", PrimitiveType::Int32)),
                               Text(container.Get("json")),
                               container.Primitive(RESTORED_MEMBER, PrimitiveType::Boolean) != 0});
        }
        return records;
    }

    /// The list is rebuilt from the array on loading, but a broken one still means a broken file.
    void CheckList(const Nrbf::Value& reference) const {
        const Nrbf::Object* list = graph.Follow(reference, Kind::Instance);
        if (!list) return;
        const Nrbf::Object* items = graph.Follow(list->Get("_items"), Kind::Array);
        // The array may be longer than the size, since `Encoder` pads it: a size of 3 in 4 slots
        // passes, a size of 5 in 4 slots does not.
        if (!items || list->Primitive("_size", PrimitiveType::Int32) > items->length)
            throw FormatError("the list is broken");
        for (const Nrbf::Value& element : items->values) Instance(element, CONTAINER_CLASS);
    }

    const Nrbf::Graph graph;
};

} // namespace

std::string EncodeSave(const GlobalSave& save) {
    return Encoder(save).Encode();
}

// Throws `FormatError` if a class, a record or the list does not fit, so the caller never gets a
// half-read save.
GlobalSave DecodeSave(std::string_view bytes) {
    return Decoder(bytes).Decode();
}

} // namespace Corvane
