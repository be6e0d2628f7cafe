/*
 * Feeds pointer input to a user interface built in the fixture and checks which object receives
 * it. Pressable objects write their down, up and click events to a shared journal, so a test
 * compares the whole ordered list and an extra or misdirected event fails it too. Other tests ask
 * the event system directly, through Raycast or IsPointerOverUi. Positions are canvas points with
 * the origin in the middle.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ui_test::Journal;

class EventSystemTest : public ::testing::Test, public ui_test::UiFixture {};

TEST_F(EventSystemTest, AClickIsAReleaseOnTheObjectThatTookThePress) {
    Pressable("a", {-200, 0}, {200, 200});
    Pressable("b", {200, 0}, {200, 200});
    // Each case presses at the centre of "a" and differs in the release. "a" spans x -300 to -100
    // and y -100 to 100, so (-150, 50) is still on it. The up event goes to the pressed object
    // wherever the release lands, and "b" hears nothing.
    const struct {
        const char* name;
        Vec2 release;
        Journal expected;
    } cases[] = {
        {"on the same object", {-150, 50}, {"a down", "a up", "a click"}},
        {"on another object", {200, 0}, {"a down", "a up"}},
        {"on nothing", {0, 700}, {"a down", "a up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The objects live through all cases, so the journal must be emptied or earlier events
        // would be compared again.
        journal.clear();
        test.PointerDown({-200, 0});
        test.PointerUp(c.release);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(EventSystemTest, APressGoesToTheNearestAncestorThatHandlesIt) {
    GameObject& button = Pressable("button", {0, 0}, {400, 200});
    Box(button, "label", {0, 0}, {300, 100});  // drawn over the button, handles nothing
    // The point lies in both rectangles. The label is on top, and the press climbs from it to its
    // parent.
    test.Tap({0, 0});
    EXPECT_EQ(journal, (Journal{"button down", "button up", "button click"}));
}

TEST_F(EventSystemTest, TheLastDrawnTargetIsHitFirst) {
    // Made first, but sorted above the default canvas.
    GameObject& popup = NewCanvas("Popup", 5);
    Pressable(popup, "popup", {0, 300}, {200, 200});
    Pressable("below", {0, 300}, {200, 200});
    Pressable("first", {0, -300}, {200, 200});
    GameObject& second = Pressable("second", {0, -300}, {200, 200});  // a later sibling
    Pressable(second, "child", {50, 0}, {100, 200});                  // above its parent
    GameObject& late = NewCanvas("Late", 0);  // same order, made later: above
    Pressable(late, "late", {-400, -300}, {100, 100});
    Pressable("early", {-400, -300}, {100, 100});
    // "second" covers "first" completely, and "child" covers only x 0 to 100 of it. So -50 finds
    // the parent and 60 finds the child.
    const struct {
        Vec2 at;
        const char* hit;
    } cases[] = {{{0, 300}, "popup"},
                 {{-50, -300}, "second"},
                 {{60, -300}, "child"},
                 {{-400, -300}, "late"}};
    for (const auto& c : cases) {
        GameObject* hit = test.events().Raycast(c.at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), c.hit);
    }
}

TEST_F(EventSystemTest, ThePointerPassesThroughWhatDoesNotTakeIt) {
    const struct {
        const char* name;
        // Receives both the top object and its canvas, since a case may switch off either one.
        std::function<void(GameObject& top, GameObject& topCanvas)> change;
    } cases[] = {
        {"a group that does not block",
         [](GameObject& top, GameObject&) {
             top.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         }},
        {"a graphic that is no raycast target",
         [](GameObject& top, GameObject&) { top.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"a canvas that is not interactable",
         [](GameObject&, GameObject& canvas) {
             canvas.GetComponent<Canvas>()->SetInteractable(false);
         }},
        {"an inactive object", [](GameObject& top, GameObject&) { top.SetActive(false); }},
        {"a disabled graphic",
         [](GameObject& top, GameObject&) { top.GetComponent<Image>()->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new interface for each case, because the changes are not undone and would let later
        // cases pass for the wrong reason.
        ui_test::UiFixture ui;
        ui.Pressable("bottom", {0, 0}, {300, 300});
        GameObject& overlay = ui.NewCanvas("Overlay", 1);
        GameObject& top = ui.Pressable(overlay, "top", {0, 0}, {300, 300});
        c.change(top, overlay);
        ui.test.Tap({0, 0});
        EXPECT_EQ(ui.journal, (Journal{"bottom down", "bottom up", "bottom click"}));
    }
}

TEST_F(EventSystemTest, AGroupThatBlocksStopsThePointerEvenWhenInvisible) {
    Pressable("bottom", {0, 0}, {300, 300});
    GameObject& overlay = NewCanvas("Overlay", 1);
    GameObject& shade = Box(overlay, "shade", {0, 0}, {1080, 1920});
    // Only the alpha changes; blocking stays at its default. The shade handles no press and
    // "bottom" is not its ancestor, so the tap ends here with nobody told.
    shade.AddComponent<CanvasGroup>().SetAlpha(0);
    test.Tap({0, 0});
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, ThePointerIsOverTheInterfaceOnlyOverATarget) {
    Box("panel", {0, 0}, {400, 400});
    GameObject& ghost = Box("ghost", {0, 600}, {400, 400});
    ghost.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // The panel reaches 200 from the centre, so (199, -199) is just inside its corner. (0, 300)
    // falls in the gap between panel and ghost, and (0, 600) is on the ghost, which lets the
    // pointer through.
    const struct {
        Vec2 at;
        bool over;
    } cases[] = {{{0, 0}, true}, {{199, -199}, true}, {{0, 300}, false}, {{0, 600}, false}};
    for (const auto& c : cases) {
        test.PointerMove(c.at);
        EXPECT_EQ(test.events().IsPointerOverUi(), c.over) << c.at.x << "," << c.at.y;
    }
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointer) {
    // Records into the test's journal by reference, so both hovering objects share one ordered
    // list.
    struct Hover final : Component, PointerEnterHandler, PointerExitHandler {
        explicit Hover(Journal& j) : journal(j) {}
        void OnPointerEnter(const PointerEventData&) override {
            journal.push_back(Name() + " enter");
        }
        void OnPointerExit(const PointerEventData&) override {
            journal.push_back(Name() + " exit");
        }
        Journal& journal;
    };
    GameObject& row = Box("row", {0, 0}, {800, 200});
    row.AddComponent<Hover>(journal);
    Box(row, "icon", {-300, 0}, {100, 100}).AddComponent<Hover>(journal);
    test.PointerMove({0, 0});
    test.PointerMove({-300, 0});
    test.PointerMove({0, 0});
    test.PointerMove({0, 500});
    // Moving onto the icon does not exit the row, because the pointer is still over one of its
    // descendants, and coming back does not enter it a second time. The row exits only when the
    // pointer leaves both.
    EXPECT_EQ(journal, (Journal{"row enter", "icon enter", "icon exit", "row exit"}));
}

TEST_F(EventSystemTest, ADownAndUpInOneFrameStillClick) {
    Pressable("a", {0, 0}, {200, 200});
    // Both events are queued before the single step, so they must be handled in order within one
    // frame; keeping just the last pointer state would lose the click.
    test.input().QueuePointerDown({0, 0});
    test.input().QueuePointerUp({0, 0});
    test.Step();
    EXPECT_EQ(journal, (Journal{"a down", "a up", "a click"}));
}

}  // namespace
}  // namespace engine
