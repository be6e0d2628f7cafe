/*
 * Places box colliders, steps the runtime and reads from a shared journal which enter and exit
 * calls their handlers got. Contacts are worked out during a step, so moving, activating or
 * destroying an object shows in the journal only after the next one. Each test expects the exact
 * order of the entries, which follows the order in which the objects were made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/input/TriggerHandler.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using engine::testing::TestRuntime;
using Journal = std::vector<std::string>;

// Writes "<own name> enter <other's tag>" and the like.
class Detector final : public Component, public TriggerHandler {
public:
    explicit Detector(Journal& journal) : journal_(journal) {}
    void OnTriggerEnter2D(Collider2D& other) override { Write("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider2D& other) {
        journal_.push_back(Name() + " " + what + " " + other.GetGameObject().Tag());
    }
    Journal& journal_;
};

class TriggerTest : public ::testing::Test {
protected:
    // The box reaches 1 to each side of its position and 0.5 up and down. The handler sits on the
    // same object as the collider, so each Rect reports its own side of a contact.
    GameObject& Rect(const std::string& name, const std::string& tag, Vec2 position, bool trigger) {
        GameObject& object = test.runtime().CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetLocalPosition(position);
        auto& collider = object.AddComponent<Collider2D>();
        collider.SetBox({2, 1});
        collider.SetTrigger(trigger);
        object.AddComponent<Detector>(journal);
        return object;
    }

    TestRuntime test;
    Journal journal;
};

TEST_F(TriggerTest, OverlapsBeginAndEndOnBothSidesWithTheOthersTag) {
    GameObject& detector = Rect("top", "Camera_Top", {0, 0}, true);
    GameObject& tile = Rect("tile", "Map_TopCollider", {0, 5}, true);
    test.Step();
    EXPECT_TRUE(journal.empty());
    // The tile now spans x 0.5 to 2.5 and y 0 to 1, and so shares half a unit each way with the
    // box at the origin.
    tile.GetTransform().SetLocalPosition({1.5f, 0.5f});
    test.Step();
    test.Step();  // still overlapping: nothing new
    EXPECT_EQ(journal, (Journal{"top enter Map_TopCollider", "tile enter Camera_Top"}));
    journal.clear();
    // The right edge moves to -0.6 + 1 = 0.4, short of the tile's left edge at 0.5.
    detector.GetTransform().SetLocalPosition({-0.6f, 0});  // edges touch only
    test.Step();
    EXPECT_EQ(journal, (Journal{"top exit Map_TopCollider", "tile exit Camera_Top"}));
}

TEST_F(TriggerTest, ActivatingATriggerThatAlreadyOverlapsIsAnEnter) {
    Rect("top", "Camera_Top", {0, 0}, true);
    GameObject& tile = Rect("tile", "Map_TopCollider", {0, 0}, true);
    tile.SetActive(false);
    test.Step();
    EXPECT_TRUE(journal.empty());
    tile.SetActive(true);
    test.Step();
    EXPECT_EQ(journal, (Journal{"top enter Map_TopCollider", "tile enter Camera_Top"}));
    journal.clear();
    tile.SetActive(false);  // the inactive side hears nothing
    test.Step();
    EXPECT_EQ(journal, (Journal{"top exit Map_TopCollider"}));
}

TEST_F(TriggerTest, OnePartnerMustBeATrigger) {
    Rect("a", "A", {0, 0}, false);
    Rect("b", "B", {0, 0}, false);
    test.Step();
    // a and b cover each other fully, yet neither is a trigger. Adding c below makes two pairs, a
    // with c and b with c, and still none of a with b.
    EXPECT_TRUE(journal.empty());
    Rect("c", "C", {0, 0}, true);
    test.Step();
    EXPECT_EQ(journal, (Journal{"a enter C", "c enter A", "b enter C", "c enter B"}));
}

TEST_F(TriggerTest, ATriggerDestroyedOnEnterEndsQuietly) {
    // A detector that consumes what it meets, as the map's edges do.
    struct Consumer final : Component, TriggerHandler {
        int entered = 0;
        void OnTriggerEnter2D(Collider2D& other) override {
            ++entered;
            // Destroys the partner from inside the callback, before the partner's own side has
            // been told of the contact.
            other.GetGameObject().Destroy();
        }
    };
    GameObject& detector = test.runtime().CreateObject("detector");
    detector.AddComponent<Collider2D>().SetTrigger(true);
    auto& consumer = detector.AddComponent<Consumer>();
    Rect("tile", "Map_TopCollider", {0, 0}, true);
    // Further steps show that the contact is not reported again once the tile is gone.
    test.StepFrames(3);
    EXPECT_EQ(consumer.entered, 1);
    EXPECT_TRUE(journal.empty());  // destroyed by the detector's handler, it hears no more
    EXPECT_EQ(test.runtime().FindObject("tile"), nullptr);
}

}  // namespace
}  // namespace engine
