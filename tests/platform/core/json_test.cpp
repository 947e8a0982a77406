/*
 * Checks the two ways JSON is read into structs and the one way it is written. A struct lists its
 * members once in Fields, and that list serves both directions. FromJson reads a player's record:
 * a member that does not fit is logged and keeps its default, and text that is no JSON object
 * throws JsonError. ReadAsData takes the strict path for the game's own data, where the first
 * fault throws a DataError naming file, member and reason.
 */
#include "platform/core/json.h"

#include "platform/core/errors.h"
#include "platform/scene/prefab_json.h"
#include "platform/scene/sprite.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

#include <map>

namespace Testing {
namespace {

// Records store the number, so Rain is written as 5, while data files give the name. The gap
// leaves 4 as a number without a name for the tests below.
enum class Weather { Sun, Rain = 5, Snow };
ENUM_NAMES(Weather, Sun, Rain, Snow);

static_assert(EnumName(Weather::Rain) == "Rain" && EnumValues<Weather>().back() == Weather::Snow);

struct Stop {
    int width = 3;
    Weather weather = Weather::Sun;

    template <class Visitor>
    void Fields(Visitor& field) {
        // Both ends are allowed: 12 is kept, 13 is refused.
        field("width", width, Between(1, 12));
        field("weather", weather);
    }
};

struct Route {
    std::string name = "none";
    float speed = 1;
    int64_t ticks = 0;
    std::vector<Stop> stops;
    std::vector<bool> flags;
    std::optional<int> limit;

    // The order of these calls is the order of the members in the written text, and the strings
    // are the names that stored records are read by.
    template <class Visitor>
    void Fields(Visitor& field) {
        field("name", name);
        field("speed", speed);
        field("ticks", ticks);
        field("stops", stops);
        field("flags", flags);
        field("limit", limit);
    }
};

struct Scenery {
    Route route;
    Color tint;
    Vector3 offset;
    AnimationCurve curve;
    const Sprite* icon = nullptr;
    Prefab model;
    std::map<std::string, int> counts;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("route", route);
        field("tint", tint);
        field("offset", offset);
        field("curve", curve);
        field("icon", icon);
        field("model", model);
        field("counts", counts);
    }
};

Scenery ReadAsData(std::string_view text) {
    Scenery scenery;
    ReadJson(JsonReader(JsonValue::Parse(text), "town.json"), scenery);
    return scenery;
}

TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly) {
    // The members left out of the braces keep their initializers, so limit is empty and is written
    // as null.
    const Route route{"Zoë \"7\"", 0.1f, -8584501924863541241, {{4, Weather::Rain}}, {true, false}};
    const std::string text = ToJson(route);
    EXPECT_EQ(text, R"({"name":"Zoë \"7\"","speed":0.1,"ticks":-8584501924863541241,)"
                    R"("stops":[{"width":4,"weather":5}],"flags":[true,false],"limit":null})");
    // Route has no equality of its own, so the copy read back is written again and the texts are
    // compared.
    EXPECT_EQ(ToJson(FromJson<Route>(text, "the route")), text);
    EXPECT_EQ(ToJson(Vector2(1, 0), JsonStyle::Indented), "{\n    \"x\": 1.0,\n    \"y\": 0.0\n}");
    // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD and the text stays readable.
    EXPECT_EQ(FromJson<Route>(ToJson(Route{"a\xFF"}), "the route").name, "a\uFFFD");
}

TEST(Json, APlayersRecordKeepsItsDefaultsWhereAMemberDoesNotFitWithOneErrorForEach) {
    Stage stage;
    // The first width is 2^32 + 1, which cut to 32 bits would be 1 and pass as valid, so it must
    // be refused before it is narrowed. The unknown member "new" is passed over without an error.
    const auto route = FromJson<Route>(R"({"name":7,"new":1,"speed":2,"stops":[{"width":4294967297},)"
                                       R"({"width":13,"weather":4},{"width":12,"weather":6}]})",
                                       "the route");
    EXPECT_EQ(route.name, "none");
    EXPECT_EQ(route.speed, 2);
    ASSERT_EQ(route.stops.size(), 3u);
    EXPECT_EQ(route.stops[0].width, 3);
    EXPECT_EQ(route.stops[1].width, 3);
    EXPECT_EQ(route.stops[1].weather, Weather::Sun);
    EXPECT_EQ(route.stops[2].width, 12);
    EXPECT_EQ(route.stops[2].weather, Weather::Snow);
    EXPECT_THAT(
        stage.log.TakeAllErrors(),
        testing::ElementsAre("the route: name: expected a text; it takes its default",
                             "the route: stops[0].width: 4294967297 is not between -2147483648 and "
                             "2147483647; it takes its default",
                             "the route: stops[1].width: 13 is not between 1 and 12; it takes its default",
                             "the route: stops[1].weather: 4 names no value; it takes its default"));

    // Here there is no member to fall back on: the texts break off, hold a list instead of an
    // object, or carry on after the end. The long run of brackets must end in an exception, not in
    // an exhausted stack.
    for (const std::string& text :
         {std::string(), {"{\"name\":"}, {"[]"}, {"{} x"}, std::string(100'000, '[')})
        EXPECT_THROW(FromJson<Route>(text, "the route"), JsonError) << text.substr(0, 20);
}

TEST(Json, DataNamesItsEnumerationsAndAssets) {
    Stage stage;
    // The template must be registered before the data is read, because "model" is looked up by
    // name.
    Prefabs::Register(Prefab("Tree", [](GameObject&) {}));
    const Scenery scenery = ReadAsData(R"({"route": {"stops": [{"weather": "Snow"}]}, "tint": "#FF000080",
        "offset": [1, 2, 3], "curve": {"linear": [[0, 1], [2, 0]]}, "icon": "icons/coin", "model": "Tree",
        "counts": {"oak": 2}})");
    EXPECT_EQ(scenery.route.stops.at(0).weather, Weather::Snow);
    // The last two digits are the alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(scenery.tint, (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(scenery.offset, Vector3(1, 2, 3));
    // The line falls from 1 to 0 over 2 seconds, so a quarter of the way along it stands at 0.75.
    EXPECT_FLOAT_EQ(scenery.curve.Evaluate(0.5f), 0.75f);
    EXPECT_EQ(scenery.icon, Sprite::Load("icons/coin"));
    EXPECT_EQ(scenery.model.Name(), "Tree");
    EXPECT_EQ(scenery.counts.at("oak"), 2);
}

TEST(Json, FaultyDataIsReportedWithFileMemberAndReason) {
    Stage stage;
    // Each pair holds a text with one fault and the start of the message it must give after the
    // file's name. For the icon just the member is fixed, and the reason is left open.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"route": {"stops": [{}, {"width": 13}]}})", "route.stops[1].width: 13 is not between 1 and 12"},
        {R"({"route": {"stops": [{"weather": "Fog"}]}})", "route.stops[0].weather: unknown name \"Fog\""},
        {R"({"route": {"sped": 1}})", "route.sped: unknown member"},
        {R"({"route": {"speed": 1, "speed": 2}})", "route.speed: given twice"},
        {R"({"route": {"ticks": 1.5}})", "route.ticks: expected a whole number"},
        {R"({"tint": "#12345G"})", "tint: expected a colour"},
        {R"({"offset": [1, 2]})", "offset: expected a list of 3"},
        {R"({"curve": {"smooth": [[1, 0], [0, 0]]}})", "curve.smooth[1]: the keys are not in time order"},
        {R"({"icon": "nothing"})", "icon: "},
        {R"({"model": "Nothing"})", "model: there is no template"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { ReadAsData(fault.first); }, testing::ThrowsMessage<DataError>(testing::StartsWith(
                                                          std::string("town.json: ") + fault.second)));
    EXPECT_THROW(LoadData<Route>("sprites/icons/coin.svg"), DataError);
}

} // namespace
} // namespace Testing
