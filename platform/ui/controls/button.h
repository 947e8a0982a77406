#pragma once

#include "platform/ui/controls/selectable.h"

namespace Platform {

/// Pressed through any graphic on its object or below.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) onClick.Raise();
    }
};

} // namespace Platform
