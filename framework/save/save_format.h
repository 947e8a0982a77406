#pragma once

#include "framework/save/global_save.h"

namespace Corvane {

/// The bytes of the save file, one MS-NRBF stream, for the records as last flushed.
std::string EncodeSave(const GlobalSave& save);

/// Safe on any input: whatever is not a whole save of the known classes throws a `Nrbf::FormatError`.
GlobalSave DecodeSave(std::string_view bytes);

} // namespace Corvane
