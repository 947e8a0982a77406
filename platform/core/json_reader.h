#pragma once

#include "platform/core/json_value.h"

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace Platform {

/// The values that a number in a data file may have, both ends included.
struct Range {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
};

constexpr Range Between(double min, double max) {
    return {min, max};
}
constexpr Range AtLeast(double min) {
    return {.min = min};
}

/// One place in a JSON tree that is being read. It refers to its parent, which must outlive it.
///
/// Shipped data is read strictly: whatever does not fit is a `DataError`. A player's files are read
/// tolerantly, since another version may have written them or the file may be damaged: a member that does
/// not fit, by its type or by the range that its record states, keeps its default, and is noted in
/// `problems` when the reader was given a list for them.
class JsonReader {
public:
    const JsonValue& value;

    /// Strict when `dataFile` is given.
    explicit JsonReader(const JsonValue& root, std::string_view dataFile = {})
        : value(root), file(dataFile) {}

    /// Tolerant, noting each member that does not fit as "member: reason".
    JsonReader(const JsonValue& root, std::vector<std::string>& problems)
        : value(root), problems(&problems) {}

    /// One of this value's elements or members.
    JsonReader At(const JsonValue& item) const;

    bool IsStrict() const { return !file.empty(); }

    /// How many problems have been noted so far.
    size_t ProblemCount() const { return problems ? problems->size() : 0; }

    /// Throws when strict or at the root, naming this place; otherwise it notes the problem.
    void Reject(const std::string& reason) const;

    /// Whether the value is of that kind; it is rejected when not.
    bool Expect(JsonValue::Kind kind) const;

    /// Whether the value is a whole number within the limits; it is rejected when not.
    bool ExpectInteger(int64_t min, int64_t max) const;

    /// A range applies to a number or to each number of an array. Whether all of them are within it.
    bool CheckRange(Range range) const;

    /// Only when strict: a player's file may hold members of another version.
    void CheckMembers(std::span<const std::string_view> known) const;

    /// Reads the name of an asset and has `load` fetch it, blaming this place for its `DataError`.
    /// Null and "" stand for no asset.
    void LoadNamed(const std::function<void(const std::string&)>& load) const;

private:
    std::string Path() const;

    std::string_view file;
    const JsonReader* parent = nullptr;
    std::vector<std::string>* problems = nullptr;
};

} // namespace Platform
