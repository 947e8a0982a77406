#pragma once

#include "framework/common.h"

namespace Corvane {

class UIController;

/// A component that can cover the whole screen. Showing or hiding replaces the animation still running.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;

    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;

    /// Switches its canvas.
    virtual void SetState(bool state) = 0;

    /// Switches its loading indicator.
    virtual void SetLoadingState(bool state) = 0;
};

/// The layer above every page, which hides a change of screen. It runs in real time.
class Overlay {
public:
    /// Takes the first panel among the main canvas's children, or else makes a plain black one.
    static void Init(UIController& controller);

    /// Without a panel, both call back at once.
    static void Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation = false);
    static void Hide(float duration, SimpleCallback onCompleted = {});

    static void Clear();
};

} // namespace Corvane
