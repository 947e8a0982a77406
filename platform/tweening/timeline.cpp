/*
 * Plays tweens by seeking them to a time. Each frame the scheduler adds the time passed to its
 * tweens and calls `Seek`, which works out the loop and the position in it and hands that to
 * `Show`. A sequence's `Show` seeks its items in turn, so nested tweens take the same path.
 * Killing only sets a flag: the sweep that ends the scheduler's step releases and drops killed
 * tweens, while nested ones are left to their sequence to release.
 */
#include "platform/tweening/timeline.h"

#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/launch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Tweening {
namespace {

// Serves both as a length without end and as a time past any end.
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

} // namespace

Handle Tween::SetEase(Ease curve, float backOvershoot) {
    ease = curve;
    overshoot = backOvershoot;
    return shared_from_this();
}

Handle Tween::SetDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    return shared_from_this();
}

Handle Tween::SetLoops(int count, LoopType type) {
    // Any negative count means forever, and 0 still plays once.
    loops = count < 0 ? FOREVER : std::max(count, 1);
    loopType = type;
    return shared_from_this();
}

Handle Tween::SetUnscaled(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

Handle Tween::SetTarget(const Referable* newTarget) {
    // An empty optional means there is no target to watch, which `Seek` must tell apart from a
    // target that is gone.
    target.emplace(newTarget);
    return shared_from_this();
}

Handle Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return shared_from_this();
}

void Tween::Release() {
    Kill();
    onComplete = nullptr;
}

double Tween::LoopsDuration() const {
    // Tested before the loops, so a tween without length ends at once even when set to loop
    // forever.
    if (duration <= 0) return 0;
    return loops == FOREVER ? ENDLESS : duration * loops;
}

double Tween::PositionInLoop(double time) const {
    // Relies on `currentLoop` being up to date. With a duration of 2, time 2.5 lies 0.5 into loop
    // 1, which a yoyo shows as 1.5.
    const double position = std::clamp(time - currentLoop * duration, 0.0, duration);
    return loopType == LoopType::Yoyo && currentLoop % 2 == 1 ? duration - position : position;
}

void Tween::Seek(double time) {
    if (target && !*target) Kill();
    if (isKilled) return;
    time -= delay;
    if (time < 0) return Rewind();

    const bool isAtEnd = time >= LoopsDuration();
    // A sequence goes on seeking items that have ended; without this their callbacks would run
    // again each time.
    if (isAtEnd && isComplete) return;
    isUnderWay = true;
    isComplete = isAtEnd;

    // Each loop that a long frame passes over is still played to its end, so no callback is missed.
    const int loop = duration <= 0 ? 0 : isAtEnd ? loops - 1 : int(time / duration);
    for (; currentLoop < loop; ++currentLoop) {
        Show(PositionInLoop(ENDLESS));
        if (isKilled) return;
        // Undoing the loop also rewinds the items of a sequence, so their callbacks can run again
        // in the next one. A yoyo goes on from where it is.
        if (loopType == LoopType::Restart) Show(BEFORE_START);
    }
    currentLoop = loop;
    Show(PositionInLoop(isAtEnd ? ENDLESS : time));

    if (!isAtEnd || isKilled || !onComplete) return;
    // A copy, because the callback may call `OnComplete` and so replace the function that is
    // running.
    const auto callback = onComplete;
    callback();
}

void Tween::Rewind() {
    if (!isUnderWay) return;
    isUnderWay = false;
    isComplete = false;
    currentLoop = 0;
    Show(BEFORE_START);
}

SequenceHandle Sequence::Append(Handle tween) {
    lastAppendTime = duration;
    return Join(std::move(tween));
}

SequenceHandle Sequence::AppendInterval(float seconds) {
    // A `Join` after this starts along with the interval, not after it: after 2 seconds of tweens
    // and an interval of 1, it starts at 2.
    lastAppendTime = duration;
    duration += std::max(seconds, 0.0f);
    return Self();
}

SequenceHandle Sequence::AppendCallback(std::function<void()> callback) {
    lastAppendTime = duration;
    return InsertCallback(duration, std::move(callback));
}

SequenceHandle Sequence::Join(Handle tween) {
    return Insert(lastAppendTime, std::move(tween));
}

SequenceHandle Sequence::Insert(double time, Handle tween) {
    if (!tween) return Self();
    // The end is worked out once, so a delay or loops set later would not move it.
    const double end = time + tween->TotalDuration();
    if (std::isinf(end)) throw std::invalid_argument("A sequence cannot hold a tween that never ends");

    tween->isNested = true;
    items.insert(std::ranges::upper_bound(items, time, {}, &Item::start), {time, end, std::move(tween)});
    duration = std::max(duration, end);
    return Self();
}

SequenceHandle Sequence::InsertCallback(double time, std::function<void()> callback) {
    // The callback is the completion of an empty sequence, so rewinding past its start readies it
    // to run again.
    return Insert(time, DelayedCall(0, std::move(callback)));
}

void Sequence::Show(double position) {
    // Going back visits the items last first, which undoes them in the opposite order to how they
    // were played.
    const bool isForward = position >= shownPosition;
    shownPosition = position;
    for (size_t i = 0; i < items.size() && IsActive(); ++i) {
        const Item& item = items[isForward ? i : items.size() - 1 - i];
        // Subtracting the start could fall just short of the item's end.
        item.tween->Seek(position >= item.end ? ENDLESS : position - item.start);
    }
}

void Sequence::Release() {
    Tween::Release();
    for (const Item& item : items) item.tween->Release();
    items.clear();
}

Handle Scheduler::Play(Handle tween) {
    return Launch::State<Playing>().tweens.emplace_back(std::move(tween));
}

// Only sets flags and leaves the list alone, so a callback may call it while `Advance` walks the
// same list. A null target matches nothing.
int Scheduler::KillAllOf(const Referable* target) {
    int count = 0;
    for (const Handle& tween : Launch::State<Playing>().tweens) {
        if (!target || tween->isKilled || tween->isNested || !tween->target || *tween->target != target)
            continue;
        tween->Kill();
        ++count;
    }
    return count;
}

void Scheduler::Advance() {
    std::vector<Handle>& tweens = Launch::State<Playing>().tweens;
    // The count is taken beforehand and the list is indexed, because callbacks may add tweens and
    // make the vector reallocate.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (tween.isNested) continue;
        tween.elapsed += tween.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        try {
            tween.Seek(tween.elapsed);
        } catch (const std::exception&) {
            // An exception ends the tween that threw it, and the others still get their step.
            tween.Kill();
            ReportEscapedException();
        }
        if (tween.isComplete) tween.Kill();
    }

    for (const Handle& tween : tweens)
        if (tween->isKilled && !tween->isNested) tween->Release();
    std::erase_if(tweens, [](const Handle& tween) { return tween->isKilled || tween->isNested; });
}

Scheduler::Playing::~Playing() {
    for (const Handle& tween : tweens) tween->Release();
}

SequenceHandle NewSequence() {
    const auto sequence = std::make_shared<Sequence>();
    Scheduler::Play(sequence);
    return sequence;
}

Handle DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    // The interval has to come first: the setters return a plain `Handle`, which has no
    // `AppendInterval`.
    return NewSequence()
        ->AppendInterval(seconds)
        ->SetUnscaled(ignoreTimeScale)
        ->OnComplete(std::move(callback));
}

void Kill(const Handle& tween) {
    if (tween) tween->Kill();
}

} // namespace Platform::Tweening
