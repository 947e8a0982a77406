#pragma once

#include "framework/common.h"
#include "framework/save/save_object.h"
#include "platform/core/enum_names.h"
#include "platform/core/name_id.h"
#include "platform/scene/game_object.h"

#include <vector>

namespace Platform {
class Animator;
class Camera;
class Canvas;
class Image;
class RectTransform;
} // namespace Platform

namespace Corvane {

enum class TutorialID { None = 0, FirstLevel = 1 };
ENUM_NAMES(TutorialID, None, FirstLevel);

/// A guided sequence that the registry can start, with its progress in the record "TUTORIAL:" and id.
class ITutorial {
public:
    static constexpr std::string_view SAVE_IDENTIFIER = "TUTORIAL:{0}";

    virtual ~ITutorial() = default;
    virtual Corvane::TutorialID TutorialID() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsInitialised() const = 0;
    virtual int Progress() const = 0;
    virtual void Initialise() = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual void Unload() = 0;
};

struct TutorialBaseSave final : ISaveObject {
    bool isActive = false;
    bool isFinished = false;
    int progress = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("isActive", isActive);
        field("isFinished", isFinished);
        field("progress", progress, AtLeast(0));
    }
};

/// A tutorial on a scene object: it is registered while it is enabled.
class BaseTutorial : public Component, public ITutorial {
public:
    Corvane::TutorialID tutorialId = Corvane::TutorialID::None;

    Corvane::TutorialID TutorialID() const override { return tutorialId; }
    bool IsInitialised() const override { return isInitialised; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool isInitialised = false;
};

struct TutorialHelper {
    static bool IsTutorialSkipped() { return false; }
};

/// The overlay over every page: the pointer that points at a place of the world, and room for one UI
/// element lifted above a fading screen.
class TutorialCanvasController final : public Component {
public:
    /// The pointer's animator states.
    static constexpr NameId POINTER_DEFAULT{"Default"};
    static constexpr NameId POINTER_TOPDOWN{"Top Down"};

    Ref<Image> fadeCanvasGroup;
    Ref<Animator> pointerAnimator;

    void Initialise();

    /// Shows the pointer over a world position, placed there on the next frame.
    static void ActivatePointer(Vector3 worldPosition, NameId animation);
    static void ResetPointer();

    /// Moves the overlay under `parent`, as its first child.
    static void SetParent(Transform& parent);

    /// Lifts `element` above everything, with a placeholder left in its place when `createDummy`, over a
    /// fading screen when `fadeImage`. One at a time.
    static void ActivateTutorialCanvas(RectTransform& element, bool createDummy, bool fadeImage);
    static void ResetTutorialCanvas();

    /// Where a world position shows in the canvas's rectangle.
    static Vector2 WorldToCanvasPosition(const RectTransform& canvas, const Camera& camera, Vector3 position);

    /// Whether the pointer is shown, and where; for tests and the gallery.
    static bool IsPointerShown();
    static const RectTransform* Pointer();

private:
    void WhenDestroyed() override;
};

/// The registry of guided tutorials. The game defines none; the level tutorials are the level's own.
class TutorialController final : public Component {
public:
    Ref<TutorialCanvasController> tutorialCanvasController;

    void Init();

    static void RegisterTutorial(ITutorial& tutorial);
    static void RemoveTutorial(ITutorial& tutorial);

    /// Initialised first if need be; null when none has that id.
    static ITutorial* GetTutorial(Corvane::TutorialID id);
    static void ActivateTutorial(ITutorial& tutorial);

private:
    void WhenDestroyed() override;
};

} // namespace Corvane
