/*
 * Ends cases on a polled signal instead of a duration: a pass count, or an asynchronous
 * operation's progress.
 */
#include "framework/tween/system_tween_cases.h"

#include "platform/scene/scene_manager.h"

namespace Corvane::SystemTweenCases {

TweenHandle NextFrame::StartTween() {
    // Counted in this case's own update list and fixed at the start: from a count of 10, an offset
    // of 2 completes it at the first Invoke that reads 12 or more.
    targetFrame = Tween::FramesCount(UpdateMethod()) + framesOffset;
    return TweenCase::StartTween();
}

void NextFrame::Invoke(float) {
    if (CheckFrameState()) Complete();
}

bool NextFrame::CheckFrameState() const {
    return Tween::FramesCount(UpdateMethod()) >= targetFrame;
}

float AsyncOperationTweenCase::Progress() const {
    return asyncOperation->progress;
}

bool AsyncOperationTweenCase::IsOperationDone() const {
    return asyncOperation->isDone;
}

void AsyncOperationTweenCase::Invoke(float) {
    if (Progress() >= 1) Complete();
}

TweenHandle OnCompleted(std::shared_ptr<const AsyncOperation> asyncOperation, SimpleCallback onCompleted) {
    return std::make_shared<AsyncOperationTweenCase>(std::move(asyncOperation))
        ->OnComplete(std::move(onCompleted))
        ->SetUnscaledMode(true)
        ->SetDuration(TweenTiming::ENDLESS)
        ->StartTween();
}

} // namespace Corvane::SystemTweenCases
