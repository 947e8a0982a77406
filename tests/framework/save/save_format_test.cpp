/*
 * Decodes and encodes binary saves and compares them with reference files, then damages those
 * files to see how decoding fails. Each reference save has a JSON listing of its contents, so
 * reading is checked against the listing and writing against the original bytes. For bad input the
 * rule is that decoding may throw only Nrbf::FormatError. The fixtures are found by relative path,
 * so the tests must run from the folder that contains "tests".
 */
#include "framework/save/save_format.h"

#include "framework/utilities/name_hash.h"
#include "platform/core/files.h"
#include "platform/core/nrbf.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Corvane;
using namespace std::string_literals;

static_assert(NameHash("level") == 1594891052 && NameHash("abc") == 1099313834 && NameHash("") == 371857150);
// The hash ends at the first zero character, even when the view goes on after it.
static_assert(NameHash(std::string_view("abc\0d", 5)) == NameHash("abc"));
// The hash runs over UTF-16 units, not UTF-8 bytes. The bus needs a surrogate pair, so these three
// characters count as four units.
static_assert(NameHash("é東🚌") == 1930494761, "The units 00E9 6771 D83D DE8C");

std::string Fixture(const std::string& name) {
    return Files::Read("tests/fixtures/saves/" + name);
}

// Changes the first match only. If the text is absent, find gives npos and replace throws
// std::out_of_range, so a case that no longer fits the fixture fails instead of testing an
// unchanged file.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

TEST(SaveFormat, ReadsTheReferenceFilesAndWritesThemBackByteForByte) {
    for (const std::string name : {"empty", "typical", "large"}) {
        SCOPED_TRACE(name);
        const GlobalSave save = DecodeSave(Fixture(name + ".bin"));
        const JsonValue listed = JsonValue::Parse(Fixture(name + ".json"));
        EXPECT_EQ(save.gameTime, listed.Find("gameTime")->number);
        EXPECT_EQ(save.Time, listed.Find("Time")->number);
        EXPECT_EQ(save.lastExitTime.Ticks(), listed.Find("lastExitTicks")->integer);
        EXPECT_EQ(save.lastExitTime.Kind(), DateTimeKind::Local);

        const auto& records = listed.Find("saveObjects")->items;
        ASSERT_EQ(save.saveObjects.size(), records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(save.saveObjects[i].hash, records[i].Find("hash")->integer);
            EXPECT_EQ(*save.saveObjects[i].json, records[i].Find("json")->text);
            EXPECT_EQ(save.saveObjects[i].Restored, records[i].Find("Restored")->boolean);
        }
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
        EXPECT_TRUE(EncodeSave(save) == Fixture(name + ".bin"));
    }
}

TEST(SaveFormat, ReadsWhatItWritesAtEveryKindOfSize) {
    // Backing arrays with no null, one, and runs on either side of the short form's limit.
    for (const int count : {1, 3, 4, 257, 768}) {
        GlobalSave save{.buildId = std::make_shared<std::string>("7")};
        // The texts run from empty up to 767 characters, so their length prefixes take one byte as
        // well as two.
        for (int i = 0; i < count; ++i)
            save.saveObjects.push_back({-i, std::make_shared<std::string>(i, 'x')});
        const GlobalSave read = DecodeSave(EncodeSave(save));
        ASSERT_EQ(std::ssize(read.saveObjects), count);
        EXPECT_EQ(*read.saveObjects.back().json, *save.saveObjects.back().json);
        EXPECT_EQ(*read.buildId, "7");
    }
}

TEST(SaveFormat, AcceptsAnyLibraryName) {
    // Both names have five characters, so the length prefixes in the file remain true.
    std::string bytes = Fixture("typical.bin");
    while (bytes.find("Game,") != bytes.npos) bytes = Replaced(bytes, "Game,", "Play,");
    EXPECT_EQ(DecodeSave(bytes).saveObjects.size(), 6u);
}

TEST(SaveFormat, RefusesEveryTruncationAndSurvivesEveryChangedByte) {
    const std::string whole = Fixture("typical.bin");
    for (size_t at = 0; at < whole.size(); ++at) {
        // The longest of these prefixes lacks just the final byte, and even that must be refused.
        EXPECT_THROW(DecodeSave(whole.substr(0, at)), Nrbf::FormatError) << at;
        for (const char value : {'\x00', '\x01', '\x7F', '\xFF'}) {
            std::string changed = whole;
            changed[at] = value;
            try {
                DecodeSave(changed);
            } catch (const Nrbf::FormatError&) {
                // A refusal is as good as a reading; any other exception fails the test.
            }
        }
    }
}

TEST(SaveFormat, RefusesHostileFiles) {
    const std::string whole = Fixture("typical.bin");
    // The s suffix makes a std::string of the full length; as a plain literal the text would end
    // at its first zero byte.
    const std::string firstRecord = "\x09\x05\0\0\0"s;
    const std::string arrayOfSix = "\x01\0\0\0\x06\0\0\0\x04"s;
    const std::string hugeArray = Replaced(whole, arrayOfSix, "\x01\0\0\0\xFF\xFF\xFF\x7F\x04"s);
    const std::string secondJson = "\x06\x0D\0\0\0\x0F"s;
    std::string nested;
    // A reader that called itself for each of these 100,000 levels without a limit would run out
    // of stack.
    for (int i = 0; i < 100'000; ++i) nested += "\x01\x63\0\0\0\x05\0\0\0hash"s;

    const std::pair<std::string, const char*> cases[] = {
        {Replaced(whole, secondJson, "\x06\x0D\0\0\0\xFF\xFF\xFF\xFF\x07"s), "ends too soon"},
        {Replaced(whole, "GlobalSave\x08\0\0\0"s, "GlobalSave\xFF\xFF\xFF\x7F"), "too many members"},
        {Replaced(hugeArray, firstRecord, "\x0E\xFA\xFF\xFF\x7F"), "a record is null"},
        {Replaced(whole, "\x0D\x02\x0B", "\x0D\x03\x0B"), "overruns"},
        {Replaced(whole, firstRecord, "\x09\x63\0\0\0"s), "leads nowhere"},
        {Replaced(whole, firstRecord, "\x09\x03\0\0\0"s), "wrong kind"},
        {Replaced(whole, firstRecord, "\x09\x01\0\0\0"s), "expected a Corvane.SavedDataContainer"},
        {Replaced(whole, "\x09\x0B\0\0\0"s, "\x09\x04\0\0\0"s), "wrong kind"},
        {Replaced(whole, "GlobalSave", "GlobalEvil"), "unknown class"},
        {Replaced(whole, secondJson, "\x06\x0C\0\0\0\x0F"s), "one id"},
        {Replaced(whole, secondJson, nested), "nested too deeply"},
    };
    // The message is checked as well as the type, so a case passes only when the intended check
    // refuses it, not some earlier one.
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { DecodeSave(hostile.first); },
                    testing::ThrowsMessage<Nrbf::FormatError>(testing::HasSubstr(hostile.second)));
}

TEST(SaveFormat, AStringThatManyRecordsShareIsHeldOnce) {
    GlobalSave save;
    // All 1000 records point to one string. Written once, it takes 100,000 bytes and leaves up to
    // 50 per record under the limit below; written for each record it would take 100 million.
    save.saveObjects.resize(1000, {.json = std::make_shared<std::string>(100'000, 'x')});
    const std::string bytes = EncodeSave(save);
    EXPECT_LT(bytes.size(), 150'000u);
    const GlobalSave read = DecodeSave(bytes);
    // Compares the pointers, not the texts: after reading, the records must still share one
    // string.
    EXPECT_TRUE(read.saveObjects.front().json == read.saveObjects.back().json);
}

} // namespace
} // namespace Testing
