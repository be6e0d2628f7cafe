/*
 * Assembles the profile scene: Register stores a builder under the scene's name, and Build creates
 * the context, the canvas, the background and then the header, the player's part and the panel.
 * Most texts start empty, and the widgets added for them are handed the text, picture or slider
 * they work on. The nickname and the referral code are entered through forms opened by buttons.
 * RegisterTemplates is separate from Build and supplies the tutorial's steps, which share some
 * positions with the layout.
 */
#include "game/meta/ProfileScene.h"

#include <string>

#include "engine/di/SceneContext.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EOfflineGameMode.h"
#include "game/core/ESceneNames.h"
#include "game/core/ObserverKey.h"
#include "game/core/Palette.h"
#include "game/economy/AvatarWidgets.h"
#include "game/economy/ProfileForms.h"
#include "game/economy/ProfileWidgets.h"
#include "game/economy/ProgressWidgets.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/PopupButtons.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/SceneButtons.h"
#include "game/front_end/SceneCanvas.h"
#include "game/front_end/TutorialObjects.h"
#include "game/meta/MenuSceneInstaller.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kTitleCentre{0, 840};
constexpr Vec2 kHomeCentre{440, 840};
constexpr Vec2 kHomeSize{120, 120};
constexpr Vec2 kFullBodySize{420, 630};
// With its size the panel spans -770 to -70 on the canvas, below the player's part.
constexpr Vec2 kPanelCentre{0, -420};
constexpr Vec2 kPanelSize{960, 700};
constexpr float kRowHeight = 110;
constexpr float kLabelRight = 430;
constexpr float kValueLeft = -430;
constexpr float kFontSize = 46;

// One line of the panel: the label on the right, its value on the left.
engine::Text& AddRow(engine::GameObject& panel, int row, const char* name, const char* label) {
    // Rows count from 0 at the top, and the 0.75 leaves a quarter of a row free above the first:
    // 350 - 110 * 0.75 = 267.5, then 110 less for each row. Row 4 is centred at -172.5 and ends at
    // -227.5.
    const float y = kPanelSize.y / 2 - kRowHeight * (static_cast<float>(row) + 0.75f);
    // The label's box spans -70 to 430 and the value's box -430 to -30. Both texts hold to their
    // outer edge and do not wrap, so it is the free middle that keeps a long label and its value
    // apart.
    engine::Text& caption = PopupKit::AddText(panel, std::string(name) + "Label", label,
                                              {kLabelRight - 250, y}, {500, kRowHeight}, kFontSize);
    caption.SetAlignment(engine::TextAlignment::Right);
    caption.SetWrap(false);
    engine::Text& value =
        PopupKit::AddText(panel, name, "", {kValueLeft + 200, y}, {400, kRowHeight}, kFontSize);
    value.SetAlignment(engine::TextAlignment::Left);
    value.SetWrap(false);
    return value;
}

void BuildHeader(engine::GameObject& canvas) {
    PopupKit::AddOutlinedText(canvas, "Title", "پروفایل", kTitleCentre, {500, 120}, 70);
    engine::Image& home = PopupKit::AddImage(canvas, "Home", "Home", kHomeCentre, kHomeSize);
    // The image has to take presses itself, as no separate button object lies over it.
    home.SetRaycastTarget(true);
    home.GetGameObject().AddComponent<BtnGotoScene>().WhatToLoad = ESceneNames::MainMenu;
}

void BuildPlayer(engine::GameObject& canvas) {
    // The widget hides the picture while it loads, so it sits on the picture's parent.
    engine::GameObject& holder =
        PopupKit::AddRect(canvas, "FullBody", ProfileScene::kAvatarCentre, kFullBodySize);
    engine::Image& body = PopupKit::AddImage(holder, "Picture", "WhiteSquare", {}, kFullBodySize);
    holder.AddComponent<UiSyncAvatarFullBody>().Avatar = &body;

    engine::Text& nickname = PopupKit::AddOutlinedText(
        canvas, "Nickname", "", ProfileScene::kNicknameCentre, {520, 110}, 60);
    // Two widgets share this one text, so both have to be given it.
    nickname.GetGameObject().AddComponent<UiSyncNickname>().nickName = &nickname;
    nickname.GetGameObject().AddComponent<UiSyncNicknameChange>().nickName = &nickname;
    auto& edit = PopupKit::AddTextButton(canvas, "EditNickname", "SquareBlue", "تغییر نام",
                                         ProfileScene::kEditCentre, {330, 110})
                     .GetGameObject()
                     .AddComponent<BtnOpenForm>();
    edit.messageType = BtnOpenForm::MsgType::ENTER_YOUR_NICKNAME;
    // No direct link is made here between the form and ProfileNicknameChanger. The form is given
    // just the event key to use after submission, so a change of that key has to be made for its
    // listener as well.
    edit.eventAfterSubmission = std::string(ObserverKey::To_send_profile_nickname_change);
    canvas.AddComponent<ProfileNicknameChanger>();

    engine::Text& honor =
        PopupKit::AddOutlinedText(canvas, "HonorName", "", {220, 330}, {520, 100}, 50);
    honor.GetGameObject().AddComponent<UiSyncHonorName>().honorName = &honor;

    // The component sits on an empty child with its text below it, so the text needs no offset of
    // its own. Honor name, grade and experience bar form one column at x 220, at heights 330, 220
    // and 130.
    auto& grade = canvas.CreateChild("Grade").AddComponent<UiSyncGrade>();
    grade.GetTransform().SetLocalPosition({220, 220});
    grade.Text = &PopupKit::AddOutlinedText(grade.GetGameObject(), "Text", "", {}, {520, 90}, 48);

    engine::Image& track =
        PopupKit::AddImage(canvas, "XpSlider", "SliderBack", {220, 130}, {420, 44});
    // The fill is as large as the track, so a full slider covers it completely.
    engine::Image& fill =
        PopupKit::AddImage(track.GetGameObject(), "Fill", "SliderFill", {}, {420, 44});
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    slider.SetFill(&fill.GetGameObject());
    // Fills from the right, in keeping with the right-to-left text of the scene.
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    slider.SetInteractable(false);
    // The slider cannot be dragged, but its track still takes presses.
    track.SetRaycastTarget(true);
    track.GetGameObject().AddComponent<UiSyncSliderXp>().slider = &slider;
}

void BuildPanel(engine::GameObject& canvas) {
    engine::GameObject& panel =
        PopupKit::AddImage(canvas, "Panel", "PopupPanel", kPanelCentre, kPanelSize).GetGameObject();
    engine::Text& words =
        AddRow(panel, 0, "WordLevels", "مرحله‌های جدول کلمات:");
    auto& wordCount = panel.AddComponent<UiSyncOfflineLevelQuantity>();
    wordCount.text = &words;
    wordCount.Mode = EOfflineGameMode::WordGame;
    engine::Text& sudoku = AddRow(panel, 1, "SudokuLevels", "مرحله‌های سودوکو:");
    engine::GameObject& sudokuRow = sudoku.GetGameObject();
    // The same component counts both modes, told apart by Mode. The word counter sits on the panel
    // and this one on its own row; each is handed its text, so neither has to look for it.
    auto& sudokuCount = sudokuRow.AddComponent<UiSyncOfflineLevelQuantity>();
    sudokuCount.text = &sudoku;
    sudokuCount.Mode = EOfflineGameMode::Sudoku;
    engine::Text& online = AddRow(panel, 2, "OnlinePlays", "بازی‌های آنلاین:");
    online.GetGameObject().AddComponent<UiSyncOnlinePlayQuantity>().text = &online;
    engine::Text& xp = AddRow(panel, 3, "Xp", "امتیاز تجربه:");
    xp.GetGameObject().AddComponent<UiSyncXp>().value = &xp;
    engine::Text& user = AddRow(panel, 4, "UserName", "شناسه‌ی شما:");
    user.GetGameObject().AddComponent<UiSyncUsername>().text = &user;

    // Centred at -330 and 110 high, the button hangs 35 over the panel's lower edge and starts
    // 47.5 below the last row. A sixth row would reach down to -337.5 and run into it.
    auto& referral = PopupKit::AddTextButton(panel, "Referral", "SquareYellow", "کد معرف",
                                             {0, -kPanelSize.y / 2 + 20}, {330, 110})
                         .GetGameObject()
                         .AddComponent<BtnOpenForm>();
    referral.messageType = BtnOpenForm::MsgType::ENTER_YOUR_REPRESENTER_CODE;
    panel.AddComponent<RePresenterManager>();
}

}  // namespace

void ProfileScene::Register(engine::Runtime& runtime) {
    // Nothing is built at this point; the lambda runs when the runtime needs the scene, and it
    // drops the context that Build returns.
    runtime.RegisterScene(std::string(SCENE_NAMES::PROFILE),
                          [](engine::Scene& scene) { Build(scene); });
}

engine::SceneContext& ProfileScene::Build(engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    // The context gets its installer before the first widget is created.
    context.AddInstaller(&ProfileInstaller::InstallBindings);
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<SceneCanvas>();
    // Added first, so it comes before the rest of the canvas, and it takes no presses.
    PopupKit::AddImage(canvas, "Background", "BgMenu", {}, PopupKit::kScreen, {"Background"})
        .SetRaycastTarget(false);
    BuildHeader(canvas);
    BuildPlayer(canvas);
    BuildPanel(canvas);
    return context;
}

void ProfileScene::RegisterTemplates(engine::TemplateRegistry& registry) {
    // The first two steps use the layout's own constants, so they follow when the avatar or the
    // edit button is moved. The last one names the fixed point {0, -300}, inside the panel's span
    // of -770 to -70, and has to be adjusted by hand if the panel moves.
    TutorialObjects::RegisterSteps(
        registry, ETutTypes::Tutorial_Profile,
        {
            {"این شخصیت شماست؛ در فروشگاه می‌توانید شخصیت "
             "تازه "
             "بخرید.",
             kAvatarCentre,
             {0, -300}},
            {"با این دکمه نامی را که بقیه می‌بینند عوض کنید.",
             kEditCentre,
             {0, -100}},
            {"مرحله‌هایی که رفته‌اید و بازی‌های آنلاینتان "
             "اینجا "
             "شمرده "
             "می‌شوند.",
             {0, -300},
             {0, 300}},
        });
}

}  // namespace game
