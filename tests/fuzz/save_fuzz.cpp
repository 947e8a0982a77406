// The save file: decoding any bytes either gives a save or throws a format error; a save that decodes is
// written back to bytes that decode to the same save; and each of its records, restored as the game's
// records are, gives the record or its defaults.

#include "framework/save/save_format.h"
#include "gameplay/levels/level_save.h"
#include "gameplay/powerups/pu_save.h"
#include "platform/core/nrbf.h"
#include "screens/lives/lives_manager.h"
#include "tests/fuzz/fuzz_launch.h"

using namespace Corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Fuzzing::FuzzLaunch launch;
    GlobalSave save;
    try {
        save = DecodeSave(Fuzzing::Text(data, size));
    } catch (const Nrbf::FormatError&) {
        return 0;
    }

    const std::string bytes = EncodeSave(save);
    Fuzzing::Require(EncodeSave(DecodeSave(bytes)) == bytes);

    save.Init(0);
    static const SaveObjectType* const TYPES[] = {
        &SAVE_OBJECT_TYPE<Stavoro::LevelSave>, &SAVE_OBJECT_TYPE<Stavoro::PUSave>,
        &SAVE_OBJECT_TYPE<LivesManager::LivesSave>, &SAVE_OBJECT_TYPE<SimpleSave<int>>,
        &SAVE_OBJECT_TYPE<SimpleSave<std::string>>};
    // The game asks for each name as one type; here the hash picks it.
    for (const SavedDataContainer& record : std::vector(save.saveObjectsList))
        save.GetSaveObject(record.hash, *TYPES[uint32_t(record.hash) % std::size(TYPES)]);
    save.Flush(false);
    DecodeSave(EncodeSave(save));
    return 0;
}
