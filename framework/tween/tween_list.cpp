/*
 * Runs the cases of one update step, pass after pass. `Add` appends a case and marks it active,
 * `RunPass` steps the slots in order, and `RemoveKilled` then closes the gaps without changing
 * that order. While `isInPass` is set nothing is removed, so the slot being stepped keeps its
 * meaning whatever the callbacks do.
 */
#include "framework/tween/tween_list.h"

#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

constexpr int GROWTH = 50;

/// A case started during a pass advances in that pass. One that restarts itself and is shorter than the
/// frame would do so for ever, so after this many links a chain waits for the next pass.
constexpr int MAX_CHAIN_PER_PASS = 8;

} // namespace

TweenList::TweenList(const char* name, int capacity) : name(name) {
    SetCapacity(capacity);
}

TweenList::~TweenList() {
    Clear();
}

void TweenList::SetCapacity(int newCapacity) {
    // Never below what the list holds: asked for 30 while holding 40 cases, it settles on 40.
    capacity = std::max(size_t(std::max(newCapacity, 0)), cases.size());
    cases.reserve(capacity);
}

void TweenList::Add(TweenHandle tweenCase) {
    if (tweenCase->isActive || tweenCase->isKilling) return;
    if (cases.size() >= capacity) {
        SetCapacity(int(capacity) + GROWTH);
        Log::Warning(
            "[Tween]: The amount of the tweens ({}) was adjusted. Current size - {}. Change the default "
            "amount to prevent performance leak!",
            name, capacity);
    }
    tweenCase->isActive = true;
    tweenCase->activeID = int(cases.size());
    cases.push_back(std::move(tweenCase));
}

void TweenList::RunPass() {
    ++framesCount;
    const float scaledStep = Time::DeltaTime();
    const float unscaledStep = Time::UnscaledDeltaTime();
    const bool isTimeStopped = Time::TimeScale() == 0;

    isInPass = true;
    size_t slot = 0;
    for (int link = 0; link < MAX_CHAIN_PER_PASS; ++link) {
        // The end is fixed per link. If one of three cases starts another, this link covers slots
        // 0 to 2 and the next link covers slot 3.
        for (const size_t end = cases.size(); slot < end; ++slot) {
            // Refers to the case, not to its handle in the vector, because a callback that starts
            // a case may move the vector's storage.
            TweenCase& tweenCase = *cases[slot];
            try {
                tweenCase.Step(scaledStep, unscaledStep, isTimeStopped);
            } catch (const std::exception&) {
                tweenCase.Kill();
                ReportEscapedException();
            }
        }
    }
    isInPass = false;
    RemoveKilled();
}

void TweenList::Clear() {
    KillActive(cases);
    if (!isInPass) RemoveKilled();
}

void TweenList::RemoveKilled() {
    size_t kept = 0;
    for (size_t slot = 0; slot < cases.size(); ++slot) {
        TweenCase& tweenCase = *cases[slot];
        if (tweenCase.isKilling) {
            tweenCase.activeID = TweenCase::NO_SLOT;
            tweenCase.ReleaseCallbacks();
        } else {
            tweenCase.activeID = int(kept);
            // Killed handles drift to the tail: from A, X, B with X killed, B swaps into slot 1
            // and the resize to 2 drops X.
            cases[kept++].swap(cases[slot]);
        }
    }
    cases.resize(kept);
}

} // namespace Corvane
