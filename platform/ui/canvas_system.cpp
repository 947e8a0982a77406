/*
 * Walks the hierarchy below the outermost enabled canvases to fit them, lay them out, fill the
 * draw lists and find the graphic under a point. Drawing and IsShown share Look, which gathers
 * order, tint, clip and sinking from the root downwards. HitSearch makes a similar walk with the
 * smaller Reach, so a change to how nested canvases or masks behave has to be made in both. Look
 * and Reach are passed down by value, so that what one child takes in does not leak to its
 * siblings.
 */
#include "platform/ui/canvas_system.h"

#include "platform/core/errors.h"
#include "platform/scene/active_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout.h"

namespace Platform {
namespace {

/// A graphic's place from back to front. The members compare in the order they are declared.
struct Depth {
    bool isOverlay = false;
    int sortingOrder = 0;
    int canvasId = 0; ///< Of two outermost canvases with one order, the younger is in front.
    int sequence = 0;

    auto operator<=>(const Depth&) const = default;
};

Depth DepthOf(const Canvas& root) {
    // The sequence starts at 0. Collect numbers the graphics it draws, while HitSearch leaves it
    // at 0 and goes by the order of its visits.
    return {root.renderMode == RenderMode::Overlay, root.sortingOrder, root.Object().InstanceId()};
}

template <class T>
T* IfEnabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsHidden(const RectTransform& rect) {
    const Canvas* canvas = rect.Parts().canvas;
    return !rect.Object().ActiveInHierarchy() || (canvas && !canvas->IsEnabled());
}

template <class Visitor>
void ForEachRoot(Visitor visit) {
    // Nested canvases are skipped because the walk from their root reaches them. IsRoot ignores
    // whether the canvas above is enabled, so a nested canvas below a disabled one is not taken
    // for a root.
    for (Canvas* canvas : ActiveList<Canvas>::All())
        if (canvas->IsRoot()) Guarded([&] { visit(*canvas); });
}

/// What an object hands down to its children as they are drawn.
struct Look {
    Depth depth;
    Color tint;
    std::optional<Rect> clip;
    std::optional<Matrix4> sinking; ///< In world space; only below a control that is down.

    /// Takes in the object's own parts. False when nothing on it or below it can be seen.
    bool Enter(const RectTransform& rect) {
        if (IsHidden(rect)) return false;
        const UIParts& parts = rect.Parts();
        if (parts.canvas && parts.canvas->overrideSorting) {
            depth.sortingOrder = parts.canvas->sortingOrder;
            // Has to come before the mask test below, so that a mask on this same object still
            // confines the canvas.
            clip.reset();
        }
        if (IfEnabled(parts.group)) tint.a *= Clamp01(parts.group->alpha);
        if (IfEnabled(parts.mask) && depth.isOverlay)
            clip = clip ? clip->Intersection(rect.WorldBounds()) : rect.WorldBounds();
        if (IfEnabled(parts.control)) {
            tint = tint * parts.control->DrawnTint();
            // Scales about the control's centre by moving what the scaling shifts. With a centre
            // at x = 100 and a scale of 0.9, the centre goes to 90 + 10 = 100 and a point at 150
            // goes to 135 + 10 = 145.
            if (const float scale = parts.control->DrawnScale(); scale != 1)
                sinking = Compose(rect.WorldCenter() * (1 - scale), {}, Vector3(scale));
        }
        return tint.a > 0;
    }

    bool Shows(const Graphic& graphic) const {
        if (!graphic.IsActiveAndEnabled() || graphic.color.a <= 0) return false;
        if (!clip) return true;

        // Touching counts, since a text may have no size of its own.
        const Rect common = clip->Intersection(graphic.GetRectTransform().WorldBounds());
        return !clip->IsEmpty() && common.width >= 0 && common.height >= 0;
    }
};

// Recurses up to the root first and enters the objects on the way back, so the look builds up from
// the top as in Collect. It stops at the first ancestor that hides the rest. The rectangle must
// lie at or below the root, or the climb runs out of parents.
bool EnterFromRoot(Look& look, const RectTransform& rect, const Canvas& root) {
    const bool isRoot = &rect == &root.GetRectTransform();
    return (isRoot || EnterFromRoot(look, *rect.ParentRect(), root)) && look.Enter(rect);
}

struct SortedItem {
    Depth depth;
    DrawItem item;
};

/// Kept between frames for its capacity.
struct SortBuffer {
    std::vector<SortedItem> items;
};

void Collect(const RectTransform& rect, Look look, std::vector<SortedItem>& items) {
    if (!look.Enter(rect)) return;
    if (Graphic* graphic = rect.Parts().graphic; graphic && look.Shows(*graphic)) {
        // Numbers graphics in the order of the walk, parents before children, so that children are
        // drawn over their parent. A graphic without quads is not added, and its number passes to
        // the next one.
        look.depth.sequence = static_cast<int>(items.size());
        const DrawItem item{
            .localToWorld = look.sinking ? *look.sinking * rect.LocalToWorld() : rect.LocalToWorld(),
            .quads = graphic->Quads(),
            .tint = look.tint * graphic->Tint(),
            .clip = look.clip,
            .sortingOrder = look.depth.sortingOrder,
        };
        if (!item.quads.empty()) items.push_back({look.depth, item});
    }
    for (const RectTransform* child : rect.ChildRects()) Collect(*child, look, items);
}

/// Finds the frontmost graphic under one point of the screen.
class HitSearch {
public:
    explicit HitSearch(Vector2 screenPoint) : point(screenPoint) {}

    void Search(const Canvas& root) { Visit(root.GetRectTransform(), {DepthOf(root)}); }
    Graphic* Result() const { return hit; }

private:
    struct Reach {
        Depth depth;
        bool takesPresses = false;
        bool isMaskedOut = false;
    };

    void Visit(const RectTransform& rect, Reach reach) {
        const UIParts& parts = rect.Parts();
        // Fading plays no part here: a group with an alpha of 0 still takes presses unless
        // blocksRaycasts is off.
        if (IsHidden(rect) || (IfEnabled(parts.group) && !parts.group->blocksRaycasts)) return;
        if (parts.canvas && parts.canvas->overrideSorting) {
            reach.depth.sortingOrder = parts.canvas->sortingOrder;
            reach.isMaskedOut = false;
        }
        // A nested canvas without a raycaster keeps the inherited answer, while a root without one
        // starts from false.
        if (parts.canvas && parts.raycaster) reach.takesPresses = parts.raycaster->IsEnabled();
        // Marks the branch instead of leaving it, because a nested canvas with overrideSorting
        // further down may clear the mark.
        if (IfEnabled(parts.mask) && !RectContainsScreenPoint(rect, point)) reach.isMaskedOut = true;

        if (parts.graphic && reach.takesPresses && !reach.isMaskedOut) Try(*parts.graphic, reach.depth);
        for (const RectTransform* child : rect.ChildRects()) Visit(*child, reach);
    }

    /// Graphics come in hierarchy order, so of two at one depth the later is in front.
    void Try(Graphic& graphic, Depth depth) {
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled() || (hit && depth < hitDepth)) return;
        if (!RectContainsScreenPoint(graphic.GetRectTransform(), point)) return;
        hit = &graphic;
        hitDepth = depth;
    }

    Vector2 point;
    Graphic* hit = nullptr;
    Depth hitDepth;
};

} // namespace

void CanvasSystem::FitToScreen() {
    ForEachRoot([](Canvas& root) { root.FitToScreen(); });
}

void CanvasSystem::UpdateLayout() {
    ForEachRoot([](Canvas& root) { Layout::Update(root.GetRectTransform()); });
}

void CanvasSystem::Fill(DrawList& list) {
    auto& items = Launch::State<SortBuffer>().items;
    items.clear();
    ForEachRoot([&](Canvas& root) { Collect(root.GetRectTransform(), {DepthOf(root)}, items); });
    // The sort need not be stable, since the sequence numbers make the depths distinct. Splitting
    // afterwards keeps the back-to-front order within both lists.
    std::ranges::sort(items, {}, &SortedItem::depth);

    list.world.clear();
    list.overlay.clear();
    for (const auto& [depth, item] : items) (depth.isOverlay ? list.overlay : list.world).push_back(item);
}

Graphic* CanvasSystem::GraphicAt(Vector2 screenPoint) {
    HitSearch search(screenPoint);
    ForEachRoot([&](Canvas& root) { search.Search(root); });
    return search.Result();
}

bool CanvasSystem::IsShown(const Graphic& graphic) {
    const Canvas* root = Canvas::RootOf(graphic.GetRectTransform());
    if (!root) return false;
    Look look{DepthOf(*root)};
    return EnterFromRoot(look, graphic.GetRectTransform(), *root) && look.Shows(graphic);
}

} // namespace Platform
