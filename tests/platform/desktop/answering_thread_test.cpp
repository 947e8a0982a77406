/*
 * Checks the thread that gives posted answers: their order, delay, holding back, doubling, and how
 * it stops. Answers run on another thread, so the tests call WaitUntilIdle before looking at what
 * was heard; it returns once no answer is due, even if one is held back.
 */
#include "platform/desktop/answering_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Platform::AnsweringThread;

TEST(AnsweringThread, AnswersComeInOrderFromAnotherThreadOnceTheyAreDueAndNotHeldBack) {
    AnsweringThread answers(30ms);
    std::mutex mutex;
    std::vector<int> heard;
    std::atomic<bool> onAnotherThread = true;
    const auto caller = std::this_thread::get_id();
    const auto answer = [&](int value) {
        return [&, value] {
            // One answer on the caller's thread turns this false for good.
            onAnotherThread = onAnotherThread && std::this_thread::get_id() != caller;
            std::scoped_lock lock(mutex);
            heard.push_back(value);
        };
    };
    const auto posted = std::chrono::steady_clock::now();
    for (int value : {1, 2, 3}) answers.Post(answer(value));
    // An answer that posts another: waiting for the first waits for what it led to.
    answers.Post([&] { answers.Post(answer(4)); });
    answers.WaitUntilIdle();
    EXPECT_GE(std::chrono::steady_clock::now() - posted, 30ms) << "no answer before its delay";
    EXPECT_EQ(heard, (std::vector{1, 2, 3, 4}));
    EXPECT_TRUE(onAnotherThread);

    answers.SetStalled(true);
    answers.Post(answer(5));
    answers.WaitUntilIdle();
    EXPECT_EQ(heard.size(), 4u) << "held back";
    // Doubling is set before the release, so it applies to the answer already waiting, and 5 is
    // heard twice.
    answers.SetAnswerTwice(true);
    answers.SetStalled(false);
    answers.WaitUntilIdle();
    EXPECT_EQ(heard, (std::vector{1, 2, 3, 4, 5, 5}));
}

TEST(AnsweringThread, AStoppedThreadStartsAgainAndAnOwnerThatGoesInItsOwnAnswerEndsIt) {
    AnsweringThread answers;
    std::atomic<int> heard = 0;
    answers.SetStalled(true);
    answers.Post([&] { ++heard; });
    // Stop discards the held answer, so releasing the stall brings nothing back; the next Post
    // starts the thread again.
    answers.Stop();
    answers.SetStalled(false);
    answers.Post([&] { ++heard; });
    answers.WaitUntilIdle();
    EXPECT_EQ(heard, 1) << "the answer held back at the stop was dropped; the later one came";

    // The answer holds the last reference to the thread's owner, as a service's answer may.
    auto owner = std::make_shared<AnsweringThread>();
    std::atomic<bool> done = false;
    owner->Post([owned = owner, &done]() mutable {
        owned.reset();
        done = true;
    });
    // If the answer has not run yet, it now destroys the owner on the owner's own thread, which
    // cannot join itself. The loop keeps done alive until the answer has set it.
    owner.reset();
    while (!done) std::this_thread::sleep_for(1ms);
}

} // namespace
} // namespace Testing
