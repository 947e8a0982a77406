/*
 * Checks that an Event stays consistent when its listeners change, whether from inside a running
 * handler or because an owner has gone. Each handler appends a letter, so the final text shows who
 * was called and in what order.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

struct Owner : Referable {};

TEST(Events, MayBeJoinedLeftAndRaisedFromTheirOwnHandlers) {
    Event<int> event;
    std::string heard;
    ListenerId second{};
    event.Add([&](int depth) {
        heard += "a";
        if (depth > 0) return;
        event.Remove(second);
        event.Add([&](int) { heard += "c"; });
        event.Raise(1);
    });
    second = event.Add([&](int) { heard += "b"; });

    // The outer raise gives "a", the nested one "a" and "c". The outer then calls neither b,
    // removed meanwhile, nor c, added after it began.
    event.Raise(0);
    EXPECT_EQ(heard, "aac");
}

TEST(Events, DropListenersWhoseOwnerIsGoneOrRemoved) {
    Event<> event;
    std::string heard;
    Owner staying, leaving;
    auto dying = std::make_unique<Owner>();
    event.Add(dying.get(), [&] { heard += "d"; });
    event.Add(&leaving, [&] { heard += "l"; });
    event.Add(&staying, [&] { heard += "s"; });

    dying.reset();
    event.Remove(&leaving);
    event.Raise();
    EXPECT_EQ(heard, "s");
}

} // namespace
} // namespace Platform
