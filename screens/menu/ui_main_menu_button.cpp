/*
 * Moves the menu's buttons between a shown and a hidden state, one kind by sliding along x and the
 * other by scaling. `Show` and `Hide` only pick a target and a curve; one shared helper then
 * decides whether a new tween is needed. `Init` has to run first, while the button still has its
 * shown place or scale, since that is what it records.
 */
#include "screens/menu/ui_main_menu_button.h"

#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/ui_tween_cases.h"

namespace Corvane {
namespace {

/// Whether a tween to `to` has to start: not while one already runs there. One that runs elsewhere is
/// killed, so that the new one turns the button round from where it stands.
template <class Value>
bool Retarget(TweenHandle& running, Value& target, const Value& to) {
    if (ExistsAndActive(running)) {
        // An immediate call is dropped here too: the tween already going there is left to finish.
        if (target == to) return false;
        KillActive(running);
    }
    target = to;
    return true;
}

} // namespace

void UIMainMenuButton::Init(float hiddenX) {
    rectXPosBehindOfTheScreen = hiddenX;
    if (rect) savedRectPosX = rect->AnchoredPosition().x;
}

void UIMainMenuButton::Show(bool immediately) {
    SlideTo(savedRectPosX, showStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Hide(bool immediately) {
    SlideTo(rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::SlideTo(float to, const AnimationCurve& curve, bool immediately) {
    if (!rect || !Retarget(showHideCase, slideTarget, to)) return;
    if (immediately) {
        PlaceAt(to);
        return;
    }
    // Already in place, so no tween is started; the target has been recorded all the same.
    if (rect->AnchoredPosition().x == to) return;
    showHideCase =
        DOAnchoredPosition(Ref<Component>(rect), Vector2(to, rect->AnchoredPosition().y), showHideDuration)
            ->SetCurveEasing(curve);
}

void UIMainMenuButton::PlaceAt(float x) {
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void ZoomUIMainMenuButton::Init() {
    if (!rect) return;
    // Read before the scale is zeroed, or `Show` would later zoom to nothing.
    originalScale = rect->LocalScale();
    rect->SetLocalScale(0);
}

void ZoomUIMainMenuButton::Show(bool immediately) {
    ZoomTo(originalScale, showButtonCurve, immediately);
}

void ZoomUIMainMenuButton::Hide(bool immediately) {
    ZoomTo(Vector3(0), hideButtonCurve, immediately);
}

void ZoomUIMainMenuButton::ZoomTo(Vector3 to, const AnimationCurve& curve, bool immediately) {
    if (!rect || !Retarget(showHideCase, zoomTarget, to)) return;
    if (immediately) {
        rect->SetLocalScale(to);
        return;
    }
    if (rect->LocalScale() == to) return;
    showHideCase = DOScale(Ref<Component>(rect), to, showHideDuration)->SetCurveEasing(curve);
}

} // namespace Corvane
