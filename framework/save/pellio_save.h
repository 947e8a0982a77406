#pragma once

#include "framework/common.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/type_name.h"

namespace Pellio {

/// Whole records as readable JSON files, one for each type and named after it. Nothing here throws: a
/// failure is logged and comes back as false or as no record. A malformed file, or a folder in a file's
/// place, is kept aside (`Files::ReadPlayerFile`) so that a fresh record can take its place; a file that
/// cannot be read at all is left alone, and `Save` does not write over it for the rest of the launch.
class PellioSave {
public:
    static std::string SaveDirectory();

    template <class T>
    static bool Save(const T& data) {
        return Write(TypeName<T>(), ToJson(data, JsonStyle::Indented));
    }

    template <class T>
    static std::optional<T> Load() {
        std::optional<T> record;
        Read(TypeName<T>(), [&record](const std::string& text) {
            record = FromJson<T>(text, "The " + TypeName<T>() + " file");
        });
        return record;
    }

    template <class T>
    static bool SaveExists() {
        return GetLastSaveTime<T>().has_value();
    }

    template <class T>
    static bool Delete() {
        return Remove(TypeName<T>());
    }

    /// In local time.
    template <class T>
    static std::optional<DateTime> GetLastSaveTime() {
        return LastWriteTime(TypeName<T>());
    }

private:
    static bool Write(const std::string& type, const std::string& text);
    static void Read(const std::string& type, const SimpleStringCallback& parse);
    static bool Remove(const std::string& type);
    static std::optional<DateTime> LastWriteTime(const std::string& type);
};

} // namespace Pellio
