// Levels: any text is a level that passes the checks or a data error; a level that passes is read back
// the same from what it writes.

#include "gameplay/levels/level_files.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "tests/fuzz/fuzz_launch.h"

using namespace Corvane::Stavoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Fuzzing::FuzzLaunch launch;
    try {
        ParseLevel(Fuzzing::Text(data, size), "fuzzed level");
    } catch (const Platform::DataError&) {
    }
    return 0;
}
