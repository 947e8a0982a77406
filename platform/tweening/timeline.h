#pragma once

#include "platform/core/ref.h"
#include "platform/tweening/ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Tweens that can be laid out in sequences, for choreography that a chain of callbacks would obscure.
namespace Platform::Tweening {

enum class LoopType { Restart, Yoyo };

class Tween;

/// Shared and nullable. Dropping it does not stop the tween.
using Handle = std::shared_ptr<Tween>;

/// Something that plays over a span of time. It starts by itself, in game time, unless a sequence takes it
/// over first. It ends silently when its target is gone.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int FOREVER = -1;

    virtual ~Tween() = default;

    /// A tween of a value eases with `OutQuad` until told otherwise. A sequence runs evenly whatever is set.
    Handle SetEase(Ease curve, float backOvershoot = DEFAULT_OVERSHOOT);
    Handle SetDelay(float seconds);
    Handle SetLoops(int count, LoopType type = LoopType::Restart);

    /// Ignores the time scale.
    Handle SetUnscaled(bool unscaled = true);

    /// What it ends with and can be killed by. A sequence or a delayed call has none until it is given one.
    Handle SetTarget(const Referable* newTarget);

    /// Replaces the completion callback.
    Handle OnComplete(std::function<void()> callback);

    /// Stops it where it is, with no callback.
    void Kill() { isKilled = true; }
    bool IsActive() const { return !isKilled; }

    /// With its delay and its loops.
    double TotalDuration() const { return delay + LoopsDuration(); }

protected:
    /// A position to show in order to undo everything.
    static constexpr double BEFORE_START = -1;

    /// Shows a moment of one loop: from 0 to `duration`, or `BEFORE_START`.
    virtual void Show(double position) = 0;

    /// Ends it for good, and lets go of the callbacks, which may hold its own handle.
    virtual void Release();

    float Eased(float p) const { return Evaluate(ease, p, overshoot); }

    double duration = 0;

private:
    friend class Scheduler;
    friend class Sequence;

    /// Goes to a time since its start, earlier or later, and calls back on reaching the end.
    void Seek(double time);
    void Rewind();
    double LoopsDuration() const;
    double PositionInLoop(double time) const;

    Ease ease = Ease::OutQuad;
    float overshoot = DEFAULT_OVERSHOOT;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::optional<Ref<const Referable>> target;
    std::function<void()> onComplete;
    double elapsed = 0;
    int currentLoop = 0;
    bool isUnscaled = false;
    bool isNested = false;
    bool isUnderWay = false;
    bool isComplete = false;
    bool isKilled = false;
};

class Sequence;
using SequenceHandle = std::shared_ptr<Sequence>;

/// Tweens and callbacks on one time line. Set a tween up before adding it; one that never ends is refused.
class Sequence final : public Tween {
public:
    /// After everything so far.
    SequenceHandle Append(Handle tween);
    SequenceHandle AppendInterval(float seconds);
    SequenceHandle AppendCallback(std::function<void()> callback);

    /// Together with what was last appended.
    SequenceHandle Join(Handle tween);
    SequenceHandle Insert(double time, Handle tween);
    SequenceHandle InsertCallback(double time, std::function<void()> callback);

private:
    struct Item {
        double start;
        double end;
        Handle tween;
    };

    void Show(double position) override;
    void Release() override;
    SequenceHandle Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

    /// By start; of two that write one value, the later has the last word.
    std::vector<Item> items;
    double lastAppendTime = 0;
    double shownPosition = BEFORE_START;
};

/// Plays the tweens that are in no sequence, in the order they were made.
class Scheduler {
public:
    static Handle Play(Handle tween);
    static int KillAllOf(const Referable* target);

    /// The frame's step. What it starts first moves in the next frame.
    static void Advance();

private:
    struct Playing {
        std::vector<Handle> tweens;

        ~Playing();
    };
};

SequenceHandle NewSequence();
Handle DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

/// Null is harmless.
void Kill(const Handle& tween);

/// Kills the tweens of that target that are in no sequence, and says how many there were.
inline int Kill(const Referable* target) {
    return Scheduler::KillAllOf(target);
}

} // namespace Platform::Tweening
