/*
 * Checks the general helpers: random draws, enumeration listing, time formatting, number pairs,
 * scene singletons and scrolling a row into view. Random helpers are judged by the set of results
 * that many draws produce, the rest by single worked values. Tests that need a scene or random
 * numbers make their own Stage first.
 */
#include "framework/utilities/collection_extensions.h"
#include "framework/utilities/duo_types.h"
#include "framework/utilities/rect_extensions.h"
#include "framework/utilities/scene_singleton.h"
#include "framework/utilities/time_utils.h"
#include "framework/utilities/weighted_list.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <set>

namespace Testing {
namespace {

using namespace Corvane;

// Collects the distinct results of 200 draws. That is enough for small sets: with six equally
// likely results, the chance of missing one is far below one in a billion.
template <class Draw>
auto Outcomes(Draw draw) {
    std::set<decltype(draw())> outcomes;
    for (int i = 0; i < 200; ++i) outcomes.insert(draw());
    return outcomes;
}

TEST(Utilities, DrawsReachExactlyWhatTheyShould) {
    Stage stage;
    // Each entry is a weight followed by its item. Weight 0 is never drawn, and a list without any
    // weight gives a null pointer.
    const WeightedList<int> list{{{1, 10}, {0, 20}, {3, 30}}};
    EXPECT_EQ(Outcomes([&] { return *list.GetRandomItem(); }), (std::set{10, 30}));
    EXPECT_EQ((WeightedList<int>{{{0, 10}}}.GetRandomItem()), nullptr);

    EXPECT_EQ(Outcomes([] { return DuoInt(1, 3).Random(); }), (std::set{1, 2, 3}));
    // Random includes the upper bound, while Range leaves it out.
    EXPECT_EQ(Outcomes([] { return Range(DuoInt(1, 3)); }), (std::set{1, 2}));

    const std::vector numbers{1, 2, 3, 4};
    EXPECT_EQ(Outcomes([&] { return *FindRandomOrder(numbers, [](int n) { return n % 2 == 0; }); }),
              (std::set{2, 4}));
    EXPECT_EQ(FindRandomOrder(numbers, [](int n) { return n > 4; }), nullptr);

    const auto shuffled = [] {
        std::string letters = "abc";
        Shuffle(letters);
        return letters;
    };
    // Three letters have 3! = 6 orders, and each must turn up.
    EXPECT_EQ(Outcomes(shuffled).size(), 6u);
}

// Declared out of order on purpose, with a negative value, so that listing by value differs from
// listing by declaration.
enum class Shuffled { High = 7, Low = -2, Middle = 3 };
ENUM_NAMES(Shuffled, High, Low, Middle);

TEST(Utilities, AnEnumerationIsListedByValueAndAMissingDefaultIsTheTypesOwn) {
    EXPECT_EQ(EnumUtils::GetEnumArray<Shuffled>(),
              (std::array{Shuffled::Low, Shuffled::Middle, Shuffled::High}));
    const std::vector<std::string> words{"bus", "dock", "board"};
    EXPECT_EQ(Find(words, [](const std::string& word) { return word.size() == 4; }), "dock");
    // Without a match the result is a default value of the element type, here an empty string.
    EXPECT_EQ(Find(words, [](const std::string& word) { return word.empty(); }), "");
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
}

TEST(Utilities, DurationsShowTotalsOrParts) {
    // The input is in minutes. A doubled letter gives the whole span in that unit, a single one
    // only the part left over from the larger units: 90.5 is 90 minutes in total, plus 30 seconds.
    EXPECT_EQ(TimeUtils::GetFormatedTime("{mm}:{s}", 90.5f), "90:30");
    // 1500 minutes are 25 hours, so {h} shows the 1 left after a full day. A repeated placeholder
    // is filled in each time.
    EXPECT_EQ(TimeUtils::GetFormatedTime("{h}h {m}m, {hh} {hh}", 1500), "1h 0m, 25 25");
    EXPECT_EQ(TimeUtils::GetFormatedTime("{ss}", 0.7f), "42");
}

TEST(Utilities, PairsRoundTruncateAndRefuseZero) {
    EXPECT_EQ(DuoInt(0, 5).Lerp(0.5f), 2);
    // -1.5 and 1.5 both lose their fraction towards zero.
    EXPECT_EQ(DuoInt(-3, 3) * 0.5f, DuoInt(-1, 1));
    EXPECT_EQ(DuoFloat::Lerp({0, 2}, {4, 4}, 0.5f).ToString(), "(2.0, 3.0)");
    // 0.5 / 2 is 0.25, printed as 0.3: a tie is rounded away from zero.
    EXPECT_EQ((DuoVector3({1, 2, 3}, Vector3(0.5f)) / 2).ToString(), "[(0.5, 1.0, 1.5), (0.3, 0.3, 0.3)]");
    // One zero in the divisor is enough to refuse, even though the other half could be divided.
    EXPECT_THROW(DuoFloat(2, 4) / DuoFloat(0, 1), std::domain_error);
    EXPECT_THROW(DuoInt(2, 4) / 0, std::domain_error);
}

struct Referee : SceneSingleton<Referee> {};
struct Keeper : PersistentSceneSingleton<Keeper> {};

TEST(Utilities, SingletonsAreFoundOrMadeAndLaterCopiesGo) {
    Stage stage;
    const Ref<Referee> first = GameObject::Create("first").AddComponent<Referee>();
    const Ref<Referee> second = GameObject::Create("second").AddComponent<Referee>();
    EXPECT_EQ(&Referee::Instance(), first);
    EXPECT_EQ(stage.log.TakeErrors("There is more than one Referee in the scene."), 1);
    Destroy(first->Object());
    Destroy(second->Object());

    const Ref<Keeper> keeper = GameObject::Create("keeper").AddComponent<Keeper>();
    const Ref<Keeper> copy = GameObject::Create("copy").AddComponent<Keeper>();
    stage.Frame();
    // Both referees were destroyed, so asking for the instance makes a new object named after the
    // type.
    EXPECT_EQ(Referee::Instance().Name(), "Referee");
    EXPECT_TRUE(keeper && Keeper::Instance() == keeper);
    // The later copy of a persistent singleton is destroyed, which empties the reference to it,
    // while the first stays.
    EXPECT_FALSE(copy);
}

TEST(Utilities, SnappingScrollsARowIntoView) {
    Stage stage;
    RectTransform& view = RectTransform::Create("view");
    ScrollRect& scroll = view.Object().AddComponent<ScrollRect>();
    scroll.content = RectTransform::Create("content", &view);
    RectTransform& row = RectTransform::Create("row", scroll.content);
    row.SetSizeDelta({20, 20});
    row.SetAnchoredPosition({7, -400});
    EXPECT_TRUE(IsTargetLowerThanViewport(scroll, row));

    SnapTargetTop(scroll, row);
    EXPECT_FALSE(IsTargetLowerThanViewport(scroll, row) || IsTargetHigherThanViewport(scroll, row));
    // The content moves up by the 400 the row lay below. The row's 7 to the side is ignored, since
    // only the height is snapped.
    EXPECT_EQ(scroll.content->AnchoredPosition(), Vector2(0, 400));
}

} // namespace
} // namespace Testing
