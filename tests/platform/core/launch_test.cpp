#include "platform/core/launch.h"
#include "platform/desktop/answering_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <thread>
#include <vector>

namespace Testing {
namespace {

using Platform::AnsweringThread;
using Platform::Launch;

// At start-up a service's answer starts another service's thread, which registers its shutdown from the
// first service's thread while the main thread registers its own. Every one of them must be joined.
TEST(LaunchThreads, ShutdownsRegisteredFromServiceThreadsAndTheMainThreadAtOnceAllRun) {
    constexpr int SERVICES = 6;
    constexpr int STARTS = 300;
    std::atomic<int> registered = 0;
    std::atomic<int> joined = 0;
    {
        Launch launch;
        std::vector<std::thread> services;
        std::atomic<bool> go = false;
        for (int service = 0; service < SERVICES; ++service)
            services.emplace_back([&] {
                while (!go) std::this_thread::yield();
                for (int start = 0; start < STARTS; ++start) {
                    Launch::OnShutdown([&] { ++joined; });
                    ++registered;
                }
            });
        go = true;
        for (int start = 0; start < STARTS; ++start) {
            Launch::OnShutdown([&] { ++joined; });
            ++registered;
        }
        for (std::thread& service : services) service.join();
        launch.JoinWorkers();
        EXPECT_EQ(joined, registered);
        EXPECT_EQ(registered, (SERVICES + 1) * STARTS);
    }

    // The same through the answering threads themselves: an answer that posts to another service starts
    // that service's thread, and registers its shutdown, from the answering one.
    std::list<AnsweringThread> later;
    std::atomic<int> answered = 0;
    {
        Launch launch;
        std::list<AnsweringThread> first(SERVICES);
        for (int service = 0; service < SERVICES; ++service) later.emplace_back();
        auto next = later.begin();
        for (AnsweringThread& answers : first) {
            answers.Post([&answered, &to = *next++] { to.Post([&answered] { ++answered; }); });
            AnsweringThread mainOwn;
            mainOwn.Post([&answered] { ++answered; });
            mainOwn.WaitUntilIdle();
        }
        for (AnsweringThread& answers : first) answers.WaitUntilIdle();
        for (AnsweringThread& answers : later) answers.WaitUntilIdle();
        EXPECT_EQ(answered, 2 * SERVICES);
    }
}

} // namespace
} // namespace Testing
