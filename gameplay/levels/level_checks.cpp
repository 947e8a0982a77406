/*
 * Refuses a level that breaks a rule the game relies on, by throwing a `DataError` at the first
 * fault found. A checker lives for one call: it checks the size, copies the elements onto a type
 * map, then tests spawners, tutorial steps, hand-holding groups and bus colours against that map
 * or the level's own lists. The order matters, because the map can be built only from a checked
 * size and looked up only for cells known to be on it. The comparison of seats with passengers
 * comes last and is the one part a caller can leave out.
 */
#include "gameplay/levels/level_checks.h"

#include "gameplay/levels/element_type_map.h"
#include "platform/core/errors.h"

#include <fmt/core.h>

#include <map>
#include <unordered_set>

namespace Corvane::Stavoro {
namespace {

using Type = LevelElement::Type;

/// Far beyond what the camera can frame; it only keeps a mistyped size from exhausting memory.
constexpr int MAX_BOARD_SIDE = 100;

/// The demand and the supply of one colour.
struct Seating {
    int passengers = 0;
    int seats = 0;
    // These passengers are counted in `passengers` as well, just as reserved seats are part of
    // `seats`.
    int reservedPassengers = 0;
    int reservedSeats = 0;
};

class LevelChecker {
public:
    // Keeps a reference and a view, not copies, so the level and the file name must outlive the
    // checker.
    LevelChecker(const LevelData& level, std::string_view file) : level(level), file(file) {}

    /// Each check relies on those before it. Without `seating`, the seats need not match the passengers.
    void Run(bool seating) {
        CheckSide("width", level.width);
        CheckSide("height", level.height);
        // Needs both sides checked, since the map allocates width times height cells; a negative
        // side would turn into a huge size.
        PlaceElements();
        CheckSpawnerData();
        CheckSpawnersHaveData();
        CheckTutorial();
        CheckHandHolding();
        CheckColours(level.busSpawnQueue, "busSpawnQueue");
        // By now every bus and spawner queue holds passenger values only, so each colour counted
        // below is one that passengers can have.
        if (seating) CheckSeating();
    }

private:
    // Never returns, so the code after a failed test may rely on what was tested. The format
    // string is checked against its arguments at compile time.
    template <class... Args>
    [[noreturn]] void Refuse(const std::string& member, fmt::format_string<Args...> reason,
                             Args&&... args) const {
        throw DataError(std::string(file), member, fmt::vformat(reason, fmt::make_format_args(args...)));
    }

    static std::string Member(std::string_view list, size_t index, std::string_view field) {
        return fmt::format("{}[{}].{}", list, index, field);
    }

    void CheckSide(const std::string& member, int cells) const {
        if (cells < 1 || cells > MAX_BOARD_SIDE)
            Refuse(member, "{} is not between 1 and {}", cells, MAX_BOARD_SIDE);
    }

    // Has to come before any `board[cell]`, which would throw `std::out_of_range` without naming
    // the file or the member.
    void CheckOnBoard(ElementPosition cell, const std::string& member) const {
        if (!board.Contains(cell))
            Refuse(member, "{} is outside the board of {} x {}", cell.ToString(), level.width, level.height);
    }

    // Accepts the whole passenger range, including values without a name, and an empty queue. The
    // member in the error carries the index, as in "busSpawnQueue[4]".
    void CheckColours(const std::vector<Type>& queue, const std::string& member) const {
        for (size_t i = 0; i < queue.size(); ++i)
            if (!LevelElement::IsCharacterElement(queue[i]))
                Refuse(fmt::format("{}[{}]", member, i), "{} is not a passenger's colour",
                       EnumName(queue[i]));
    }

    void PlaceElements() {
        board = ElementTypeMap(level.width, level.height);
        // A set of its own, because the map cannot tell a free cell from one that an `Empty`
        // element has claimed; two elements on one cell are refused whatever their types.
        std::unordered_set<ElementPosition> used;
        for (size_t i = 0; i < level.elementsData.size(); ++i) {
            const ElementData& element = level.elementsData[i];
            const ElementPosition cell = element.elementPosition;
            const std::string member = Member("elementsData", i, "elementPosition");
            CheckOnBoard(cell, member);
            if (!used.insert(cell).second) Refuse(member, "the cell {} is used twice", cell.ToString());
            if (element.specialEffectType != SpecialEffectType::None &&
                !LevelElement::IsCharacterElement(element.elementType))
                Refuse(Member("elementsData", i, "specialEffectType"),
                       "only a passenger can carry an effect");
            board[cell] = element.elementType;
        }
    }

    void CheckSpawnerData() const {
        std::unordered_set<ElementPosition> used;
        for (size_t i = 0; i < level.spawnerData.size(); ++i) {
            const SpawnerData& spawner = level.spawnerData[i];
            const ElementPosition cell = spawner.elementPosition;
            const std::string member = Member("spawnerData", i, "elementPosition");
            CheckOnBoard(cell, member);
            // Together with the duplicate test below and `CheckSpawnersHaveData`, this pairs each
            // spawner with exactly one entry of settings.
            if (board[cell] != Type::Spawner) Refuse(member, "no spawner stands on {}", cell.ToString());
            if (!used.insert(cell).second) Refuse(member, "the cell {} is used twice", cell.ToString());
            // The front cell need only be on the board; what stands there is not tested. A spawner
            // on (0:0) facing `Forward` is refused, as its front cell is (0:-1).
            if (!board.Contains(spawner.FrontCell()))
                Refuse(Member("spawnerData", i, "direction"), "the spawner on {} faces off the board",
                       cell.ToString());
            CheckColours(spawner.spawnQueue, Member("spawnerData", i, "spawnQueue"));
        }
    }

    // The opposite direction of `CheckSpawnerData`: that one finds settings without a spawner,
    // this one a spawner without settings.
    void CheckSpawnersHaveData() const {
        for (const ElementData& element : level.elementsData) {
            const ElementPosition cell = element.elementPosition;
            // The temporary element carries only the type, which is all that `GetExtraData` reads
            // from it.
            if (element.elementType == Type::Spawner &&
                !level.GetExtraData(cell, {.elementType = Type::Spawner}))
                Refuse("spawnerData", "the spawner on {} has no data", cell.ToString());
        }
    }

    void CheckTutorial() const {
        for (size_t i = 0; i < level.tutorialSteps.size(); ++i) {
            const ElementPosition cell = level.tutorialSteps[i].elementPosition;
            const std::string member = Member("tutorialSteps", i, "elementPosition");
            CheckOnBoard(cell, member);
            // Looks at the starting board, so a step cannot point at a passenger who is still in a
            // spawner's queue.
            if (!LevelElement::IsCharacterElement(board[cell]))
                Refuse(member, "no passenger stands on {}", cell.ToString());
        }
    }

    void CheckHandHolding() const {
        std::map<int, std::vector<ElementPosition>> groups;
        for (const ElementData& element : level.elementsData)
            if (element.specialEffectType == SpecialEffectType::HandShake)
                groups[element.handShakeUniqueNumber].push_back(element.elementPosition);

        for (auto& [number, cells] : groups) {
            // Members may be listed in any order; sorting by column puts neighbours next to each
            // other for the comparison below.
            std::ranges::stable_sort(cells, {}, &ElementPosition::x);
            for (size_t i = 1; i < cells.size(); ++i)
                if (cells[i] != cells[i - 1] + ElementPosition::GetOffset(Direction::Right))
                    Refuse("elementsData", "hand-holding group {} is broken: {} and {} are not side by side",
                           number, cells[i - 1].ToString(), cells[i].ToString());
        }
    }

    // Indexing the map creates missing entries, so a colour found only among the buses is still
    // compared, with zero passengers, and refused.
    std::map<Type, Seating> CountSeating() const {
        std::map<Type, Seating> colours;
        for (const ElementData& element : level.elementsData) {
            if (!LevelElement::IsCharacterElement(element.elementType)) continue;
            Seating& seating = colours[element.elementType];
            ++seating.passengers;
            if (element.specialEffectType == SpecialEffectType::Reserved) ++seating.reservedPassengers;
        }
        // Queued passengers have no special effect, so they add to the passengers but never to the
        // reserved ones.
        for (const SpawnerData& spawner : level.spawnerData)
            for (const Type colour : spawner.spawnQueue) ++colours[colour].passengers;
        for (size_t bus = 0; bus < level.busSpawnQueue.size(); ++bus) {
            Seating& seating = colours[level.busSpawnQueue[bus]];
            // Two red buses give 6 seats, which four red passengers on the board and two in a
            // spawner's queue fill exactly.
            seating.seats += SEATS_PER_BUS;
            seating.reservedSeats += level.GetReservedSeats(static_cast<int>(bus));
        }
        return colours;
    }

    void CheckSeating() const {
        // Colours come in the order of their enum values, so the lowest mismatched one is
        // reported.
        for (const auto& [colour, seating] : CountSeating()) {
            if (seating.passengers != seating.seats)
                Refuse("busSpawnQueue", "the passengers of {} ({}) do not match its seats ({})",
                       EnumName(colour), seating.passengers, seating.seats);
            if (seating.reservedPassengers != seating.reservedSeats)
                Refuse("reservedBusData",
                       "the reserved passengers of {} ({}) do not match its reserved seats ({})",
                       EnumName(colour), seating.reservedPassengers, seating.reservedSeats);
        }
    }

    const LevelData& level;
    std::string_view file;
    ElementTypeMap board;
};

} // namespace

void CheckLevel(const LevelData& level, std::string_view file) {
    LevelChecker(level, file).Run(true);
}

void CheckBoard(const LevelData& level, std::string_view file) {
    LevelChecker(level, file).Run(false);
}

} // namespace Corvane::Stavoro
