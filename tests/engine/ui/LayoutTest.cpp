/*
 * Checks where layout groups and anchors put rectangles, using expected numbers worked out by
 * hand. Most tests build a small tree, set the group or anchors, call ApplyLayout on the root and
 * read the children's local positions and sizes; one lets the runtime's own step do the layout.
 * Positions are those of a rectangle's pivot relative to its parent's pivot, with y pointing up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectAnchors.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class LayoutTest : public ::testing::Test, public ui_test::UiFixture {};

// Three children of 100x50, 200x60 and 50x40 (pivots at their centres) in a
// 600x400 group centred at the origin, padding 10 on every side, spacing 20.
struct LayoutCase {
    const char* name;
    bool vertical;
    ChildAlignment alignment;
    // Across the stacking direction a controlled size fills the group inside its padding: 600 - 20
    // = 580. Along it, the space left after padding and spacing is shared equally: 400 - 20 - 2 *
    // 20 = 340, a third for each child.
    bool controlWidth;
    bool controlHeight;
    std::vector<Vec2> positions;  // child centres in the group's units
    std::vector<Vec2> sizes;      // after the layout
};

TEST_F(LayoutTest, GroupsPlaceTheirChildrenAsTheSettingsSay) {
    const std::vector<Vec2> own{{100, 50}, {200, 60}, {50, 40}};
    // Upper left, vertical: the content starts at (-290, 190), so the first centre is (-290 + 50,
    // 190 - 25) = (-240, 165). The next child's top is 190 - 50 - 20 = 120, which puts its centre
    // at 90. Middle centre: the children and gaps add up to 190, so stacking starts at 95 and the
    // first centre is 70. Alignment also acts across the stack, which is why children of different
    // widths get different x values at the left and right edges.
    const LayoutCase cases[] = {
        {"vertical, upper left",
         true,
         ChildAlignment::UpperLeft,
         false,
         false,
         {{-240, 165}, {-190, 90}, {-265, 20}},
         own},
        {"vertical, middle centre",
         true,
         ChildAlignment::MiddleCenter,
         false,
         false,
         {{0, 70}, {0, -5}, {0, -75}},
         own},
        {"vertical, lower right",
         true,
         ChildAlignment::LowerRight,
         false,
         false,
         {{240, -25}, {190, -100}, {265, -170}},
         own},
        {"vertical, width controlled",
         true,
         ChildAlignment::UpperLeft,
         true,
         false,
         {{0, 165}, {0, 90}, {0, 20}},
         {{580, 50}, {580, 60}, {580, 40}}},
        {"vertical, both controlled",
         true,
         ChildAlignment::UpperLeft,
         true,
         true,
         {{0, 400.0f / 3}, {0, 0}, {0, -400.0f / 3}},
         {{580, 340.0f / 3}, {580, 340.0f / 3}, {580, 340.0f / 3}}},
        {"horizontal, upper left",
         false,
         ChildAlignment::UpperLeft,
         false,
         false,
         {{-240, 165}, {-70, 160}, {75, 170}},
         own},
        {"horizontal, middle right",
         false,
         ChildAlignment::MiddleRight,
         false,
         false,
         {{-50, 0}, {120, 0}, {265, 0}},
         own},
        {"horizontal, height controlled",
         false,
         ChildAlignment::LowerLeft,
         false,
         true,
         {{-240, 0}, {-70, 0}, {75, 0}},
         {{100, 380}, {200, 380}, {50, 380}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::UiFixture ui;
        GameObject& box = ui.Box("group", {0, 0}, {600, 400});
        // The cast gives both branches of the conditional a common type, LayoutGroup&; references
        // to the two derived classes would not combine.
        LayoutGroup& group =
            c.vertical ? static_cast<LayoutGroup&>(box.AddComponent<VerticalLayoutGroup>())
                       : box.AddComponent<HorizontalLayoutGroup>();
        group.SetPadding({10, 10, 10, 10});
        group.SetSpacing(20);
        group.SetChildAlignment(c.alignment);
        group.SetControlChildSize(c.controlWidth, c.controlHeight);
        // The children start far outside the group, so one that the layout skipped cannot match by
        // chance.
        for (std::size_t i = 0; i < own.size(); ++i)
            ui.Box(box, "child", {999, 999}, own[i]);
        // Added last so that Child(i) still matches the table. If it were counted, it would shift
        // the centred and lower or right-aligned cases and shrink the equally shared sizes.
        GameObject& hidden = ui.Box(box, "hidden", {5, 5}, {70, 70});
        hidden.SetActive(false);  // takes no place
        ApplyLayout(box);
        for (std::size_t i = 0; i < own.size(); ++i) {
            const Transform& t = box.Child(i).GetTransform();
            EXPECT_NEAR(t.LocalPosition().x, c.positions[i].x, 0.01f) << "child " << i;
            EXPECT_NEAR(t.LocalPosition().y, c.positions[i].y, 0.01f) << "child " << i;
            EXPECT_NEAR(t.Size().x, c.sizes[i].x, 0.01f) << "child " << i;
            EXPECT_NEAR(t.Size().y, c.sizes[i].y, 0.01f) << "child " << i;
        }
        EXPECT_EQ(hidden.GetTransform().LocalPosition(), (Vec2{5, 5}));
    }
}

TEST_F(LayoutTest, AGroupThatFitsItsContentGrowsFromItsPivot) {
    GameObject& list = Box("list", {0, 0}, {600, 10});
    list.GetTransform().SetPivot({0.5f, 1});  // hangs from its top
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    // The third value is the top padding and the fourth the bottom, as the row positions below
    // show.
    group.SetPadding({0, 0, 15, 5});
    group.SetSpacing(10);
    group.SetFitContent(true);
    for (int i = 0; i < 4; ++i)
        Box(list, "row", {}, {600, 100});
    ApplyLayout(list);
    EXPECT_FLOAT_EQ(list.GetTransform().Size().y, 15 + 4 * 100 + 3 * 10 + 5);
    // The pivot is the top edge, so rows lie at negative y: 15 + 50 = 65 down to the first centre,
    // and 15 + 3 * 110 + 50 = 395 to the last. Growing moves only the bottom edge.
    EXPECT_FLOAT_EQ(list.Child(0).GetTransform().LocalPosition().y, -65);
    EXPECT_FLOAT_EQ(list.Child(3).GetTransform().LocalPosition().y, -395);
}

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
    // The parent is 1000x600 with its pivot at the lower-left corner.
    const struct {
        const char* name;
        Vec2 pivot;
        // Stretch takes its margins as left, right, bottom, top: 10, 30, 40, 20 leave 960 x 540
        // with the lower-left corner at (10, 40), so a centre pivot lands on (490, 310).
        std::function<void(RectAnchors&)> set;
        Vec2 position;
        Vec2 size;
    } cases[] = {
        {"pinned to the top centre",
         {0.5f, 1},
         [](RectAnchors& a) {
             // The child's pivot goes to the anchor point plus the offset: (500, 600) + (0, -20) =
             // (500, 580).
             a.Pin({0.5f, 1}, {0, -20}, {300, 100});
         },
         {500, 580},
         {300, 100}},
        {"pinned to the lower-right corner",
         {1, 0},
         [](RectAnchors& a) {
             a.Pin({1, 0}, {-10, 10}, {50, 50});
         },
         {990, 10},
         {50, 50}},
        {"stretched with margins",
         {0.5f, 0.5f},
         [](RectAnchors& a) { a.Stretch(10, 30, 40, 20); },
         {490, 310},
         {960, 540}},
        {"stretched across the top",
         {0.5f, 1},
         [](RectAnchors& a) {
             // Offsets are added to the two anchor corners: (0, 600) + (20, -120) and (1000, 600)
             // + (-20, 0) give x 20 to 980 and y 480 to 600.
             a.SetAnchors({0, 1}, {1, 1});
             a.SetOffsets({20, -120}, {-20, 0});
         },
         {500, 600},
         {960, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::UiFixture ui;
        GameObject& parent = ui.Box("parent", {0, 0}, {1000, 600});
        parent.GetTransform().SetPivot({0, 0});
        // Starts with a position and size that no case expects.
        GameObject& child = ui.Box(parent, "child", {7, 7}, {1, 1});
        child.GetTransform().SetPivot(c.pivot);
        c.set(child.AddComponent<RectAnchors>());
        ApplyLayout(parent);
        EXPECT_EQ(child.GetTransform().LocalPosition(), c.position);
        EXPECT_EQ(child.GetTransform().Size(), c.size);
    }
}

TEST_F(LayoutTest, AnchorsFollowTheParentEachPass) {
    GameObject& parent = Box("parent", {0, 0}, {400, 400});
    GameObject& child = Box(parent, "child", {}, {1, 1});
    child.AddComponent<RectAnchors>().Stretch(50, 50, 50, 50);
    // No direct ApplyLayout here: the frame itself must run the layout. The second step has to
    // notice that only the parent changed: 800 - 100 = 700 and 200 - 100 = 100.
    test.Step();
    EXPECT_EQ(child.GetTransform().Size(), (Vec2{300, 300}));
    parent.GetTransform().SetSize({800, 200});
    test.Step();
    EXPECT_EQ(child.GetTransform().Size(), (Vec2{700, 100}));
}

}  // namespace
}  // namespace engine
