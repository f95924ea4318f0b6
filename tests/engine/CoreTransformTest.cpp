/*
 * Checks the rotation convention, parent and child arithmetic, bounded steps and aiming of
 * transforms. Angles are in degrees with yaw first and pitch second; forward is +Z, up is +Y and
 * east is +X. The scene tests run no frame after opening, so world and local values must be right
 * as soon as a setter returns. Results are compared with small tolerances because rotations bring
 * rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/HeadlessDriver.h"
#include "engine/core/SceneManager.h"

using engine::SceneObject;
using engine::Transform;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, YawTurnsForwardFromNorthTowardsEastAndPitchLooksDown) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // The last case looks straight down, where yaw and roll turn about the same axis and many
    // pairs describe one rotation. ToEuler must still return zero for both.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 1}}, Case{{90, 0, 0}, {1, 0, 0}}, Case{{-90, 0, 0}, {-1, 0, 0}},
                          Case{{180, 0, 0}, {0, 0, -1}}, Case{{0, 90, 0}, {0, -1, 0}}}) {
        const glm::quat q = Transform::FromEuler(c.euler);
        ExpectNear(q * glm::vec3(0, 0, 1), c.forward);
        const glm::vec3 back = Transform::ToEuler(q);
        // Yaw is compared modulo a full turn, since 180 may come back as -180: the difference of
        // -360 leaves a remainder of 0.
        EXPECT_NEAR(std::remainder(back.x - c.euler.x, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(back.y, c.euler.y, 1e-3f);
        EXPECT_NEAR(back.z, c.euler.z, 1e-3f);
    }
    ExpectNear(Transform::ToEuler(Transform::FromEuler({30, -20, 10})), {30, -20, 10});
}

TEST(Transform, WorldFollowsTheParentAndReparentingCanKeepIt) {
    HeadlessDriver driver;
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
    driver.OpenBuilt("S", [&](engine::Scene& s) {
        parent = &s.CreateObject("parent");
        child = &parent->CreateChild("child");
    });
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({90, 0, 0});
    child->GetTransform().SetLocalPosition({0, 0, 2});
    // The parent's yaw of 90 turns the child's local +Z offset of 2 into +X, giving 10 + 2 = 12.
    ExpectNear(child->GetTransform().Position(), {12, 0, 0});
    EXPECT_NEAR(child->GetTransform().Yaw(), 90.0f, 1e-3f);

    child->GetTransform().SetPosition({0, 0, 0});
    // The world offset from the parent is -10 along X; undoing the yaw of 90 makes it -10 along
    // local Z.
    ExpectNear(child->GetTransform().LocalPosition(), {0, 0, -10});

    // With true the world pose is kept, so the local pose becomes position 0 and yaw 90.
    // Reattaching with false keeps that local pose instead, which puts the child on the parent at
    // yaw 90 + 90 = 180.
    child->SetParent(nullptr, true);
    ExpectNear(child->GetTransform().Position(), {0, 0, 0});
    EXPECT_NEAR(child->GetTransform().Yaw(), 90.0f, 1e-3f);
    child->SetParent(parent, false);
    ExpectNear(child->GetTransform().Position(), {10, 0, 0});
    EXPECT_NEAR(child->GetTransform().Yaw(), 180.0f, 1e-3f);

    // A parent cannot move below its own child.
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST(Transform, BoundedStepsReachTheirTargetWithoutOvershoot) {
    ExpectNear(Transform::MoveTowards({0, 0, 0}, {2, 0, 0}, 0.5f), {0.5f, 0, 0});
    // A step longer than the remaining distance lands exactly on the target.
    ExpectNear(Transform::MoveTowards({0, 0, 0}, {2, 0, 0}, 5.0f), {2, 0, 0});
    const glm::quat from = Transform::FromEuler({0, 0, 0});
    const glm::quat to = Transform::FromEuler({90, 0, 0});
    EXPECT_NEAR(Transform::ToEuler(Transform::RotateTowards(from, to, 30.0f)).x, 30.0f, 1e-3f);
    EXPECT_NEAR(Transform::ToEuler(Transform::RotateTowards(from, to, 120.0f)).x, 90.0f, 1e-3f);
    EXPECT_NEAR(Transform::AngleBetween(from, to), 90.0f, 1e-3f);

    // Yaw read back from a rotation is -180..180; wrapped it compares with 0..360 targets.
    struct Wrap {
        float in, out;
    };
    // The result lies in 0 up to but not including 360: 725 - 720 = 5. Adding 360 to -1e-9 would
    // round to 360 in single precision, so that input must give 0.
    for (const Wrap& w : {Wrap{-90, 270}, Wrap{-180, 180}, Wrap{360, 0}, Wrap{725, 5}, Wrap{-1e-9f, 0}, Wrap{0, 0}})
        EXPECT_FLOAT_EQ(Transform::WrapDegrees(w.in), w.out) << w.in;
}

TEST(Transform, LookAtTurnsForwardTowardsThePoint) {
    HeadlessDriver driver;
    SceneObject* o = nullptr;
    driver.OpenBuilt("S", [&](engine::Scene& s) { o = &s.CreateObject("o"); });
    o->GetTransform().SetPosition({1, 0, 1});
    o->GetTransform().LookAt({1, 0, -5});
    ExpectNear(o->GetTransform().Forward(), {0, 0, -1});
    ExpectNear(o->GetTransform().Up(), {0, 1, 0});
    o->GetTransform().LookAt({1, -3, 1});  // straight down still gives a rotation
    // Up is not checked here, because a view parallel to the vertical axis leaves the heading
    // open.
    ExpectNear(o->GetTransform().Forward(), {0, -1, 0});
}
