/*
 * Checks a popup that is made from a template when first asked for and lives under the current
 * scene's canvas. Ins makes or returns it, Open and Close move its window, and after a scene load
 * Ins yields a popup on the new canvas.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/TemplateRegistry.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/front_end/PopupFriend.h"
#include "game/front_end/SceneCanvas.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

void BuildCanvasScene(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<SceneCanvas>();
}

struct FriendRig {
    FrontEndTestRuntime f;
    explicit FriendRig(bool withTemplate = true) {
        // Templates and scenes are registered before Install, which boots the first scene and so
        // needs it to be known already.
        if (withTemplate)
            RegisterPopupTemplates(f.runtime.Services().Get<engine::TemplateRegistry>());
        f.runtime.RegisterScene("WithCanvas", &BuildCanvasScene);
        f.runtime.RegisterScene("AlsoWithCanvas", &BuildCanvasScene);
        f.Install({}, "WithCanvas");
    }
    engine::GameObject& Window(PopupFriend& popup) { return *popup.mover->PopupWindow; }
};

TEST(PopupFriendTest, MadeOnDemandUnderTheSceneCanvasAndMovedInAndOut) {
    FriendRig r;
    PopupFriend& popup = PopupFriend::Ins();
    EXPECT_EQ(&PopupFriend::Ins(), &popup);
    EXPECT_EQ(popup.GetGameObject().Parent(), &SceneCanvas::Ins()->GetGameObject());
    EXPECT_FALSE(r.Window(popup).ActiveSelf());

    popup.Open();
    EXPECT_TRUE(r.Window(popup).ActiveSelf());
    r.f.test.Advance(0.35);
    EXPECT_FLOAT_EQ(r.Window(popup).GetTransform().LocalScale().x, 1);

    engine::Task<> closing = popup.Close();
    r.f.test.Advance(0.35);
    EXPECT_TRUE(closing.IsDone());
    EXPECT_FALSE(r.Window(popup).ActiveSelf());
    // Closing only hides the window, so the same popup is handed out again.
    EXPECT_EQ(&PopupFriend::Ins(), &popup);

    // A new scene has its own.
    r.f.runtime.LoadScene("AlsoWithCanvas");
    r.f.test.Step();
    PopupFriend& next = PopupFriend::Ins();
    EXPECT_EQ(next.GetGameObject().Parent(), &SceneCanvas::Ins()->GetGameObject());
    next.ShouldDestroyAfterClosing = true;
    next.Close().Forget();
    // Only the address of the closed popup is compared, as the object itself may already be
    // destroyed.
    EXPECT_NE(&PopupFriend::Ins(), &next);
}

TEST(PopupFriendTest, AMissingTemplateFailsEveryTime) {
    FriendRig r(false);
    EXPECT_THROW(PopupFriend::Ins(), engine::AssetError);
    // Asking again shows that the failed first attempt left no half-made popup behind to be
    // returned.
    EXPECT_THROW(PopupFriend::Ins(), engine::AssetError);
}

}  // namespace
}  // namespace game
