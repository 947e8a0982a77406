#include "scenes/map/map.h"

#include "platform/core/errors.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "screens/map/input_controller.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Scenes {
namespace {

/// The pictures of the chunks, which join in any order: the road leaves each at the top where the next
/// takes it up at the bottom.
constexpr std::string_view CHUNK_SPRITES[] = {"map/chunk_town", "map/chunk_park", "map/chunk_seaside",
                                              "map/chunk_hills"};

/// The stops stand a little in front of their picture, and the marker in front of the stops.
constexpr float STOP_LIFT = 0.05f;
constexpr float GRASS_DEPTH = 0.05f;

/// The plain grass beside and below the pictures, for screens wider than the map and below its start.
constexpr float GRASS_WIDTH_FACTOR = 4;
constexpr float START_GRASS_HEIGHT = 30;

constexpr float CURRENT_LEVEL_HEIGHT = 0.54f;
constexpr float FIRST_CHUNK_MAX_HEIGHT = 0.4f;

constexpr float STOP_SIZE = 170;
constexpr float NUMBER_SIZE = 74;

/// The pin over the current stop: its point on the stop's rim, its round head this far from the stop's
/// centre. Where the road brings a neighbouring stop close above, the pin leans away from it, as little
/// as leaves the head clear of that stop, and at most `PIN_MAX_LEAN` degrees.
constexpr Vector2 PIN_SIZE = {140, 180};
constexpr float PIN_CENTRE_HEIGHT = 150;
constexpr float PIN_HEAD_HEIGHT = 170;
constexpr float PIN_HEAD_RADIUS = 70;
constexpr float PIN_MAX_LEAN = 75;
constexpr float PIN_LEAN_STEP = 5;

constexpr Color REACHED_CIRCLE = Palette::GOLD;
constexpr Color REACHED_TEXT = Color::White();
constexpr Color OPENED_CIRCLE = Color::Hex(0x3DBE2B);
constexpr Color OPENED_TEXT = Color::White();
constexpr Color CLOSED_CIRCLE = Color::Hex(0xD9D5EC);
constexpr Color CLOSED_TEXT = Color::Hex(0xB4ACD8);

/// The level stops of a chunk picture, in its own pixels from the top left, first level first.
std::vector<Vector2> StopsOf(const Sprite& sprite) {
    std::vector<Vector2> stops;
    const std::string_view list = sprite.Attribute("data-stops");
    const char* at = list.data();
    const char* end = list.data() + list.size();
    while (at < end) {
        Vector2 stop;
        auto x = std::from_chars(at, end, stop.x);
        if (x.ec != std::errc() || x.ptr == end || *x.ptr != ',')
            throw DataError(sprite.name, "data-stops", "expected pairs of \"x,y\"");
        auto y = std::from_chars(x.ptr + 1, end, stop.y);
        if (y.ec != std::errc()) throw DataError(sprite.name, "data-stops", "expected pairs of \"x,y\"");
        stops.push_back(stop);
        at = y.ptr;
        while (at < end && *at == ' ') ++at;
    }
    return stops;
}

/// Where a point of a picture, in its pixels from the top left, lies from the picture's centre.
Vector3 FromCentre(const Sprite& sprite, Vector2 pixel, float lift) {
    return {(pixel.x - sprite.size.x / 2) / Sprite::PIXELS_PER_UNIT,
            (sprite.size.y / 2 - pixel.y) / Sprite::PIXELS_PER_UNIT, -lift};
}

SpriteRenderer& Flat(Transform& parent, std::string name, std::string_view sprite, Vector3 localPosition,
                     Vector3 scale = Vector3(1)) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    object.GetTransform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::Load(sprite);
    return renderer;
}

/// How far the pin's head stays from the nearest of the neighbouring stops at that lean.
float PinClearance(float lean, const std::vector<Vector2>& neighbours) {
    const Vector3 head = Euler(0, 0, lean) * Vector3(0, PIN_HEAD_HEIGHT, 0);
    float clearance = std::numeric_limits<float>::max();
    for (const Vector2& neighbour : neighbours)
        clearance = std::min(clearance, glm::distance(Vector2(head.x, head.y), neighbour));
    return clearance;
}

/// The lean of the pin over a stop, from where its neighbours stand (in stop units, from its centre, up).
float PinLean(const std::vector<Vector2>& neighbours) {
    constexpr float CLEAR = STOP_SIZE / 2 + PIN_HEAD_RADIUS;
    float best = 0;
    for (float lean = 0; lean <= PIN_MAX_LEAN; lean += PIN_LEAN_STEP)
        for (const float side : {lean, -lean}) {
            if (PinClearance(side, neighbours) >= CLEAR) return side;
            if (PinClearance(side, neighbours) > PinClearance(best, neighbours)) best = side;
        }
    return best;
}

MapLevelBehavior& Stop(Transform& chunk, Vector3 localPosition, float pinLean) {
    RectTransform& root = RectTransform::Create("Map level", &chunk);
    root.GetTransform().SetLocalPosition(localPosition);
    root.SetLocalScale(1 / Sprite::PIXELS_PER_UNIT);
    root.SetSizeDelta({STOP_SIZE, STOP_SIZE});
    root.Object().AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    root.Object().AddComponent<GraphicRaycaster>();

    auto& level = root.Object().AddComponent<MapLevelBehavior>();
    // The button is the raised base that takes the tap; a stop not reached yet hides it and shows only
    // its flat face and number, in colours of their own.
    RectTransform& button = Node(root, "Button", Fill());
    Image& base = Picture(button, "map/level_base", Fill());
    base.raycastTarget = true;
    level.button = button.Object().AddComponent<Button>();
    level.innerCircle = Picture(root, "map/level_face", Fill());
    level.levelNumber = Label(root, {}, NUMBER_SIZE, {.size = {120, 96}, .at = {0, 8}});

    // The pin stands over the stop, its point on the stop's rim, turned about the stop's centre.
    RectTransform& marker = Node(root, "Current level marker", {.size = {STOP_SIZE, STOP_SIZE}});
    marker.GetTransform().SetLocalEulerAngles({0, 0, pinLean});
    Picture(marker, "map/marker", {.size = PIN_SIZE, .at = {0, PIN_CENTRE_HEIGHT}});
    level.currentMarker = marker.GetTransform();
    marker.Object().SetActive(false);

    level.reachedText = REACHED_TEXT;
    level.reachedCircle = REACHED_CIRCLE;
    level.openedText = OPENED_TEXT;
    level.openedCircle = OPENED_CIRCLE;
    level.closedText = CLOSED_TEXT;
    level.closedCircle = CLOSED_CIRCLE;
    return level;
}

Prefab Chunk(std::string_view spriteName) {
    return Prefab(std::string(spriteName), [spriteName](GameObject& root) {
        auto& chunk = root.AddComponent<MapChunkBehavior>();
        Transform& transform = root.GetTransform();
        const Sprite& picture = *Sprite::Load(spriteName);
        const Vector2 size = picture.size / Sprite::PIXELS_PER_UNIT;
        chunk.background = Flat(transform, "Background", spriteName, {});

        const Vector2 grassUnits = Sprite::Load("map/grass")->size / Sprite::PIXELS_PER_UNIT;
        Flat(transform, "Grass", "map/grass", {0, 0, GRASS_DEPTH},
             {size.x * GRASS_WIDTH_FACTOR / grassUnits.x, size.y / grassUnits.y, 1});

        // Under the first chunk: the bus station where the road starts, on grass down to far below.
        GameObject& bottom = GameObject::Create("Start", &transform);
        const Sprite& start = *Sprite::Load("map/start");
        const float startHeight = start.size.y / Sprite::PIXELS_PER_UNIT;
        bottom.GetTransform().SetLocalPosition({0, -(size.y + startHeight) / 2, 0});
        Flat(bottom.GetTransform(), "Station", "map/start", {});
        Flat(bottom.GetTransform(), "Grass", "map/grass",
             {0, -(startHeight + START_GRASS_HEIGHT) / 2, GRASS_DEPTH},
             {size.x * GRASS_WIDTH_FACTOR / grassUnits.x, START_GRASS_HEIGHT / grassUnits.y, 1});
        Flat(bottom.GetTransform(), "Grass beside", "map/grass", {0, 0, GRASS_DEPTH},
             {size.x * GRASS_WIDTH_FACTOR / grassUnits.x, startHeight / grassUnits.y, 1});
        chunk.bottom = bottom;

        const std::vector<Vector2> stops = StopsOf(picture);
        for (size_t i = 0; i < stops.size(); ++i) {
            // The picture counts its pixels downward; the stops count theirs up. Before the first stop
            // `i - 1` wraps round and is left out with the stops past the last.
            std::vector<Vector2> neighbours;
            for (const size_t j : {i - 1, i + 1})
                if (j < stops.size())
                    neighbours.push_back({stops[j].x - stops[i].x, stops[i].y - stops[j].y});
            chunk.levels.push_back(
                Stop(transform, FromCentre(picture, stops[i], STOP_LIFT), PinLean(neighbours)));
        }
    });
}

} // namespace

std::vector<Prefab> MapChunks() {
    std::vector<Prefab> chunks;
    for (const std::string_view sprite : CHUNK_SPRITES) chunks.push_back(Chunk(sprite));
    return chunks;
}

MapBehavior& LevelMap() {
    GameObject& object = GameObject::Create("Level map");
    // The pointer is read before the map follows it.
    object.AddComponent<InputController>();
    auto& map = object.AddComponent<MapBehavior>();
    map.data.chunks = MapChunks();
    // The current level stands high enough that the stop played before it shows whole above the menu's
    // play button, and the next one below the logo; the first level stands lower, with the bus station
    // under the hint and the play button.
    map.data.currentLevelVerticalOffset = CURRENT_LEVEL_HEIGHT;
    map.data.firstChunkMaxLevelVerticalOffset = FIRST_CHUNK_MAX_HEIGHT;
    return map;
}

} // namespace Scenes
