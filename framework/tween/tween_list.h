#pragma once

#include "framework/tween/tween_case.h"

namespace Corvane {

/// The cases of one update step, in the order they were started.
///
/// Invariant: a case leaves its slot only at the end of a pass, so callbacks may start and kill cases
/// freely. A pass allocates nothing.
class TweenList {
public:
    TweenList(const char* name, int capacity);
    ~TweenList();

    void SetCapacity(int newCapacity);
    void Add(TweenHandle tweenCase);

    /// Advances every case by the current step's time. One whose callback throws is logged and killed.
    void RunPass();

    /// Kills every case and, unless a pass is under way, frees the slots at once.
    void Clear();

    std::span<const TweenHandle> Cases() const { return cases; }
    int FramesCount() const { return framesCount; }

private:
    void RemoveKilled();

    const char* name;
    std::vector<TweenHandle> cases;
    size_t capacity = 0;
    int framesCount = 0;
    bool isInPass = false;
};

} // namespace Corvane
