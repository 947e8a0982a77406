#pragma once

#include "framework/common.h"
#include "platform/scene/prefab.h"

#include <optional>
#include <vector>

namespace Pellio {

/// How the level map is built and where it stops. Heights are shares of the visible height, measured up
/// from the bottom edge of the screen.
struct MapData {
    /// Repeated without end: chunk k is made from template k modulo their number. Each carries a
    /// `MapChunkBehavior`.
    std::vector<Prefab> chunks;

    /// On screens wider than 9:16 the chunks keep the width of a 9:16 screen of the same height.
    bool adjustForWideScreenes = true;

    /// Where the last accessed level stands when the map opens.
    float currentLevelVerticalOffset = 0.4f;

    /// The highest that the bottom of the first chunk may stand.
    float firstChunkMaxLevelVerticalOffset = 0.2f;

    /// The lowest that the first level past the end of the list may come.
    float lastLevelVerticalOffset = 0.7f;
};

/// The level that the map centres on: the last one tapped in this run, else the furthest reached. It is
/// kept in memory only.
class MapSessionData {
public:
    static int LastAccessedLevel();
    static void SetLastAccessedLevel(int level);
    static void ResetLastAccessedLevel();

private:
    static std::optional<int>& LastAccessed();
};

} // namespace Pellio
