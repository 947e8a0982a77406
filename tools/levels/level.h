#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace LevelAuthoring {

inline constexpr int BUS_SEATS = 3;
inline constexpr int COLOUR_COUNT = 10;
inline constexpr int MAX_SLOTS = 7;

enum class Colour : std::uint8_t { Red, Green, Pink, Blue, Yellow, Lime, Purple, Gray, Navy, Orange };
enum class Effect : std::uint8_t { None, Hidden, Reserved, RopeR1, RopeR2, Ice, Bomb, Cloak, HandShake };
enum class Direction : std::uint8_t { Forward, Right, Back, Left };

/// Column from the left, and row from the exit.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

struct Passenger {
    Cell cell;
    Colour colour = Colour::Red;
    Effect effect = Effect::None;
    int bombCountDown = 2;
    /// Every cloak flips once as the level loads, so one that is down starts the level open.
    bool cloakDown = false;
    int handGroup = 0;
};

struct Spawner {
    Cell cell;
    Direction direction = Direction::Forward;
    /// The last entry is released first.
    std::vector<Colour> queue;

    Cell Front() const;
};

struct Bus {
    Colour colour = Colour::Red;
    int reservedSeats = 0;
};

/// The content of a level file. The order of the passengers is the order in which cloaks flip.
struct Level {
    int width = 0;
    int height = 0;
    int slots = 5;
    std::vector<Cell> walls;
    std::vector<Passenger> passengers;
    std::vector<Spawner> spawners;
    std::vector<Bus> buses;
    std::vector<Cell> tutorialSteps;
    std::string descriptionKey;
    int coinsReward = 20;
    bool useInRandomizer = true;
    std::string note;

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
    bool Has(Effect effect) const;
    /// Counts those who wait in spawners too.
    int PassengerCount() const;
    /// The same level with one kind of effect taken off; reserved seats go with their hats.
    Level Without(Effect effect) const;
};

/// Throws std::runtime_error, with the reason, for a level that the game would refuse or could not frame.
void Validate(const Level& level);

} // namespace LevelAuthoring
