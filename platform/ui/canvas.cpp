/*
 * Ties canvases to the screen: it sizes overlay canvases in UI units and converts points between
 * screen pixels and a rectangle's own plane. Render mode and scale come from the outermost canvas,
 * found by walking up the parents, so nested canvases follow it. A canvas and its scaler both
 * refit the canvas when they are created. The conversions take overlay world space as pixels and
 * go through the main camera for world-space canvases.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/active_list.h"
#include "platform/scene/camera.h"
#include "platform/services/window.h"

namespace Platform {
namespace {

bool IsInWorld(const RectTransform& rect) {
    const Canvas* root = Canvas::RootOf(rect);
    return root && root->renderMode == RenderMode::WorldSpace;
}

/// A minimised window may report no size at all.
Vector2 ScreenSize() {
    // At least 1 by 1, so that the scale computed from it is not 0 when FitToScreen divides by it.
    return glm::max(Vector2(Screen().Size()), 1.0f);
}

} // namespace

Canvas* Canvas::RootOf(const RectTransform& rect) {
    Canvas* root = nullptr;
    // The walk goes on past the first canvas found, since a later find lies further out and
    // replaces it. Whether a canvas is enabled plays no part.
    for (const RectTransform* at = &rect; at; at = at->ParentRect())
        if (at->Parts().canvas) root = at->Parts().canvas;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootOf(GetRectTransform());
    const bool isScaled =
        root->renderMode == RenderMode::Overlay && root->scaler && root->scaler->IsEnabled();
    return isScaled ? root->scaler->ScaleFor(ScreenSize()) : 1;
}

Rect Canvas::PixelRect() const {
    return Rect::FromCorners({0, 0}, ScreenSize());
}

void Canvas::FitToScreen() {
    if (renderMode != RenderMode::Overlay || !IsRoot()) return;
    RectTransform& rect = GetRectTransform();
    const float scale = ScaleFactor();
    // With a scale of 0.5 on a 540 by 960 screen the size becomes 1080 by 1920 units, which the
    // local scale brings back to the screen's pixels.
    rect.SetSize(ScreenSize() / scale);
    if (rect.LocalScale() != Vector3(scale)) rect.SetLocalScale(scale);

    const Vector3 position(ScreenSize() * rect.Pivot(), 0);
    if (rect.Position() != position) rect.SetPosition(position);
}

void Canvas::WhenCreated() {
    scaler = GetComponent<CanvasScaler>();
    FitToScreen();
}

void Canvas::WhenEnabled() {
    ActiveList<Canvas>::Add(*this);
    FitToScreen();
}

void Canvas::WhenDisabled() {
    ActiveList<Canvas>::Remove(*this);
}

void CanvasScaler::SetMatchWidthOrHeight(float widthOrHeight) {
    match = Clamp01(widthOrHeight);
    if (Canvas* canvas = GetRectTransform().Parts().canvas) {
        // Registers the scaler as well, since the canvas may have looked for it before it existed.
        // WhenCreated relies on this when it passes the unchanged match.
        canvas->scaler = this;
        canvas->FitToScreen();
    }
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // A geometric mean, so that twice as wide and half as tall cancel out.
    const Vector2 ratio = screenSize / referenceResolution;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::WhenCreated() {
    SetMatchWidthOrHeight(match);
}

std::optional<Vector2> ScreenPointToLocal(const RectTransform& rect, Vector2 screenPoint) {
    Ray ray{.origin = {screenPoint, 0}};
    const bool isInWorld = IsInWorld(rect);
    if (isInWorld) {
        const Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        ray = camera->ScreenPointToRay(screenPoint);
    }

    // Solves origin + right x + up y = ray(distance). A rectangle that is edge-on or scaled to nothing has
    // no solution, and so takes no presses.
    const Matrix4& toWorld = rect.LocalToWorld();
    const Vector3 right = toWorld[0], up = toWorld[1], offset = ray.origin - Vector3(toWorld[3]);
    const Vector3 normal = glm::cross(right, up);
    const float facing = glm::dot(normal, ray.direction);
    if (!std::isnormal(facing)) return std::nullopt;
    // The plane is met at distance -dot(normal, offset) / facing, so a positive quotient lies
    // behind the ray's start. Overlay rectangles are exempt and may lie on either side of depth 0.
    if (isInWorld && glm::dot(normal, offset) / facing > 0) return std::nullopt;
    return Vector2(glm::dot(glm::cross(offset, up), ray.direction),
                   glm::dot(glm::cross(right, offset), ray.direction)) /
           facing;
}

Vector2 LocalPointToScreen(const RectTransform& rect, Vector2 localPoint) {
    const Vector3 world = rect.TransformPoint({localPoint, 0});
    const Camera* camera = IsInWorld(rect) ? Camera::Main() : nullptr;
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    const auto local = ScreenPointToLocal(rect, screenPoint);
    return local && rect.GetRect().Contains(*local);
}

} // namespace Platform
