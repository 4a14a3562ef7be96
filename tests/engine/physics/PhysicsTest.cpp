/*
 * Checks trigger events, body motion and spatial queries on small scenes whose positions are
 * worked out by hand. Fighter spawns a passive unit box, and Sensor writes down the name of each
 * collider that enters or leaves its node. Events arrive while frames run, so a test moves its
 * nodes, runs frames and then reads the sensor's list. Queries answer at once, without a frame.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Body.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Sensor : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override {
        seen.push_back(other.Self().name);
        if (onEnter)
            onEnter();
    }
    void OnTriggerExit(Collider& other) override { seen.push_back("left " + other.Self().name); }

    std::vector<std::string> seen;
    Callback onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Fighter(std::string name, Vec2 at) {
        Node& node = Spawn(R"({"Collider": {"size": 1, "passive": true}})");
        node.name = std::move(name);
        node.SetPosition(at);
        return node;
    }
};

TEST_F(PhysicsTest, BlastHitsAllThatItCoversThoughItGoesAtTheFirstHit) {
    const Sensor& bystander = Fighter("a", {1, 0}).Add<Sensor>();
    Fighter("b", {1.2f, 0});
    Fighter("far", {3, 0});
    // The boxes of "a" and "b" overlap, from 0.5 to 1.5 and from 0.7 to 1.7, yet nothing is
    // reported, since both are passive.
    RunFrames();
    EXPECT_THAT(bystander.seen, IsEmpty());

    Node& blast = Spawn(R"({"name": "blast", "Collider": {"radius": 2}})");
    int hits = 0;
    blast.Add<Sensor>().onEnter = [&] {
        ++hits;
        blast.Get<Collider>()->SetEnabled(false);
        blast.Destroy();
    };
    RunFrames(3);
    // The blast reaches x = 2, so it covers "a" and "b" but not "far", which starts at 2.5. The
    // second hit must come although the first one disabled and destroyed the blast.
    EXPECT_EQ(hits, 2);
    EXPECT_THAT(bystander.seen, ElementsAre("blast"));
}

TEST_F(PhysicsTest, ColliderFollowsAMirroredParentAndReportsAgainWhenReenabled) {
    Fighter("left", {-3, 0});
    Node& owner = Spawn(R"({"scale": 2, "Body": {"gravityScale": 0},
        "children": [{"Collider": {"size": [1, 0.2], "offset": [1, 0]}}]})");
    const Sensor& sensor = owner.Add<Sensor>();
    RunFrames(2);
    EXPECT_THAT(sensor.seen, IsEmpty());
    // At scale 2 the child's box spans x from 1 to 3; mirrored it spans -3 to -1 and meets "left",
    // which spans -3.5 to -2.5.
    owner.SetScale({-2, 2});
    RunFrames(2);
    EXPECT_THAT(sensor.seen, ElementsAre("left"));

    owner.Child(0).SetActive(false);
    owner.Child(0).SetActive(true);
    RunFrames();
    owner.SetPosition({0, 5});
    RunFrames();
    EXPECT_THAT(sensor.seen, ElementsAre("left", "left left", "left", "left left"));
}

TEST_F(PhysicsTest, BodyFliesTheSameArcAtAnyFrameRateAndKeepsItsVelocityWhilePaused) {
    Node& arrow = Spawn(R"({"Body": {"velocity": [2, 5]}, "Collider": {"radius": 0.1}})");
    const Sensor& sensor = arrow.Add<Sensor>();
    // 20 steps of 0.025 s make the first half second; the 30 frames after the pause make the
    // second. After one second in all, x = 2 * 1 and y = 5 - 9.81 / 2.
    for (int i = 0; i < 20; ++i)
        Engine::Step(0.025f);

    arrow.Get<Body>()->simulated = false;
    Fighter("walker", arrow.Position());
    RunSeconds(1);
    EXPECT_THAT(sensor.seen, IsEmpty());

    arrow.Get<Body>()->simulated = true;
    RunFrames(30);
    EXPECT_THAT(arrow.Position(), IsNear(2, 5 - 9.81f / 2));
    EXPECT_THAT(sensor.seen, ElementsAre("walker", "left walker"));
}

TEST_F(PhysicsTest, AColliderCarriedByATweenTriggersWithoutABody) {
    const Sensor& target = Fighter("target", {5, 0}).Add<Sensor>();
    Node& spear = Spawn(R"({"name": "spear", "Collider": {"radius": 0.2}})");
    Tween::MoveX(spear, 10, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_THAT(target.seen, ElementsAre("spear"));
    RunSeconds(0.5f);
    EXPECT_THAT(target.seen, ElementsAre("spear", "left spear"));
}

TEST_F(PhysicsTest, QueriesSeeCollidersWhereTheyAreNow) {
    Collider* near = Fighter("near", {2, 0}).Get<Collider>();
    Collider* far = Fighter("far", {9, 0}).Get<Collider>();
    // The circle's bounding box reaches this one, but its nearest corner (3.4, 0.9) lies about
    // 1.27 from the centre, beyond the radius of 1.
    Fighter("corner", {3.9f, 1.4f});
    far->Self().SetPosition({3.2f, 0});
    EXPECT_THAT(Physics::OverlapCircle({2.5f, 0}, 1), UnorderedElementsAre(near, far));
    EXPECT_THAT(Physics::RayCast({9, 0}, {0, 0}).value().point, IsNear(3.7f, 0));
    EXPECT_FALSE(Physics::RayCast({0, 5}, {9, 5}));
}

} // namespace
} // namespace vex
