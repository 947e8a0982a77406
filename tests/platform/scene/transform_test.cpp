/*
 * Pins down the conventions of the rotation helpers and how a child's transform follows, leaves
 * and rejoins its parent. Near compares points and angle triples alike, to within a thousandth.
 */
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

bool Near(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-3f;
}

TEST(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::FORWARD, Axis::RIGHT));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::FORWARD, -Axis::UP));
    // Z takes right to up, X takes up to forward and Y takes forward to right, so this order
    // brings the axis back to itself.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::RIGHT, Axis::RIGHT));
    EXPECT_TRUE(Near(EulerAnglesOf(Euler(20, 300, 45)), {20, 300, 45}));
    EXPECT_TRUE(Near(EulerAnglesOf(LookRotation({-1, 0, 0})), {0, 270, 0}));
    EXPECT_TRUE(Near(FromToRotation(Axis::FORWARD, -Axis::FORWARD) * Axis::FORWARD, -Axis::FORWARD));
}

TEST(Transforms, FollowTheirParentAndKeepTheirPlaceWhenReparented) {
    Stage stage;
    Transform& bus = GameObject::Create("bus").GetTransform();
    Transform& rider = GameObject::Create("rider", &bus).GetTransform();
    rider.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(rider.Position(), {0, 0, 1}));

    bus.SetPosition({5, 0, 0});
    bus.SetEulerAngles({0, 90, 0});
    bus.SetLocalScale(2);
    // The offset of 1 forward is doubled by the scale and turned to the right: 5 + 2 = 7.
    EXPECT_TRUE(Near(rider.Position(), {7, 0, 0}));

    rider.SetParent(nullptr);
    EXPECT_TRUE(Near(rider.LocalPosition(), {7, 0, 0}) && Near(rider.LocalScale(), Vector3(2)));
    rider.SetParent(&bus);
    EXPECT_TRUE(Near(rider.LocalPosition(), {0, 0, 1}) && Near(rider.LocalEulerAngles(), {}));
    // rider already hangs below bus, so this would close a loop.
    EXPECT_THROW(bus.SetParent(&rider), std::logic_error);
}

} // namespace
} // namespace Testing
