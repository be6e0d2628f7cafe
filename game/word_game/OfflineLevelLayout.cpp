/*
 * Assembles the offline level's feedback objects, their animator clips and the references between
 * their components. AddTo is the entry point: it puts the title, ribbon, toast and mascot on the
 * given canvas, then makes a separate popup canvas and hands that to OfflineLevelPopups. The clips
 * are lambdas that place an object for a given time, so movement is computed from the clip's time
 * and not accumulated. They hold engine::Ref handles, which they test before use because the
 * animator keeps them after the builder has returned. The board must be built first, since AddTo
 * looks up its extra-word icon by path.
 */
#include "game/word_game/OfflineLevelLayout.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/core/SquirrelAnimationStates.h"
#include "game/front_end/PopupKit.h"
#include "game/word_game/Compliment.h"
#include "game/word_game/InfoBox.h"
#include "game/word_game/OfflineLevelPopups.h"
#include "game/word_game/SquirrelAnimation.h"
#include "game/word_game/SquirrelAnimationAI.h"
#include "game/word_game/SquirrelAnimationController.h"
#include "game/word_game/SquirrelAnimationEvents.h"
#include "game/word_game/UiSyncOfflineTitle.h"

namespace game {
namespace {

using States = SQUIRREL_ANIMATION_STATES;

// How a pose moves while its state plays.
enum class Motion { Still, Bounce, Shake, Tremble, Turn };

// One row of the mascot's table. The length is in seconds and is a divisor in Place, so it must
// stay above zero.
struct Pose {
    std::string_view state;
    std::string_view sprite;
    float length;
    bool loop;
    Motion motion;
    // A sound the clip plays through the mascot's animation events; may be empty.
    std::string_view sound = {};
};

// Every state of the mascot's animator, the sprite it shows and its clip. The
// poses it holds while the player thinks keep still: a level at rest then
// draws no new frames.
const Pose kPoses[] = {
    {States::IDLE, "Mascot_Idle", 3.2f, true, Motion::Still},
    {States::RESET, "Mascot_Idle", 0.4f, false, Motion::Still},
    {States::RESET_TALKING, "Mascot_Idle", 0.4f, false, Motion::Still},
    {States::TALKING, "Mascot_Talking", 0.36f, true, Motion::Still},
    {States::HAPPY, "Mascot_Happy", 0.6f, true, Motion::Bounce},
    {States::SAD, "Mascot_Sad", 2.0f, true, Motion::Still},
    {States::ANGRY, "Mascot_Angry", 0.5f, true, Motion::Shake},
    {States::BORED, "Mascot_Bored", 2.4f, true, Motion::Still},
    {States::DIZZY, "Mascot_Dizzy", 1.0f, true, Motion::Turn},
    {States::EFFORT, "Mascot_Effort", 0.3f, true, Motion::Tremble},
    {States::FART, "Mascot_Fart", 2.88f, false, Motion::Tremble, "Squirrel_Farting"},
    {States::LOOKING_FOR_FART_WITNESS, "Mascot_LookingForFartWitness", 3.0f, true, Motion::Turn},
};

// The pose's offset, turn and scale at a time of its clip.
struct Placement {
    engine::Vec2 offset;
    float rotation = 0;
    engine::Vec2 scale{1, 1};
};

// The phase makes one full turn per clip and the sines use whole multiples of it, so a looping
// clip ends where it began. Bounce takes the absolute sine and so hops twice: in the 0.6 s happy
// clip the peaks of 24 units fall at 0.15 s and 0.45 s. Turn mirrors the body while the cosine is
// negative, the middle half of the clip: from 0.75 s to 2.25 s of a 3 s one.
Placement Place(Motion motion, float time, float length) {
    const float phase = 2 * engine::kPi * time / length;
    switch (motion) {
        case Motion::Still:
            return {};
        case Motion::Bounce:
            return {{0, 24 * std::abs(std::sin(phase))}, 0, {1, 1}};
        case Motion::Shake:
            return {{10 * std::sin(4 * phase), 0}, 0, {1, 1}};
        case Motion::Tremble:
            return {{3 * std::sin(6 * phase), 0}, 0, {1.03f, 0.97f}};
        case Motion::Turn:
            return {{0, 0}, 6 * std::sin(phase), {std::cos(phase) >= 0 ? 1.f : -1.f, 1}};
    }
    // Reached only by a value outside the enum, as each case above returns.
    return {};
}

}  // namespace

// The canvas group on the root governs the background and text together. The InfoBox is handed the
// group, the text and the background's object, so it can fade the toast and change its contents
// without searching for them.
InfoBox& OfflineLevelLayout::BuildInfoBox(engine::GameObject& parent, engine::Vec2 position) {
    engine::GameObject& root = PopupKit::AddRect(parent, "InfoBox", position, kToastSize);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    // The toast lies over the middle of the canvas; without this it could take presses meant for
    // what is under it, even while invisible.
    group.SetBlocksRaycasts(false);
    engine::Image& background =
        PopupKit::AddImage(root, "Background", "ToastBackground", {0, 0}, kToastSize);
    engine::Text& text = PopupKit::AddText(root, "Text", "", {0, 4}, kToastSize, kToastTextSize);
    text.SetColor(Palette::kCream);
    text.SetWrap(false);
    auto& infoBox = root.AddComponent<InfoBox>();
    infoBox._textMeshPro = engine::Ref<engine::Text>(text);
    infoBox._backgroundCanvasGroup = engine::Ref<engine::CanvasGroup>(group);
    infoBox._backgroundRecttransform = engine::Ref<engine::GameObject>(background.GetGameObject());
    return infoBox;
}

// Two levels are needed: the holder stays active and carries Compliment and the assets, while the
// ribbon object below it carries the animator and controller and starts inactive. Compliment
// reaches the controller through the reference set at the end.
Compliment& OfflineLevelLayout::BuildCompliment(engine::GameObject& parent, engine::Vec2 position) {
    engine::GameObject& holder = PopupKit::AddRect(parent, "Compliment", position, kRibbonSize);
    auto& compliment = holder.AddComponent<Compliment>();

    engine::GameObject& ribbonObject = PopupKit::AddRect(holder, "Ribbon", {0, 0}, kRibbonSize);
    ribbonObject.SetActive(false);
    engine::Image& leftWing =
        PopupKit::AddImage(ribbonObject, "LeftWing", "RibbonWingLeft", {-300, 20}, {180, 180});
    engine::Image& rightWing =
        PopupKit::AddImage(ribbonObject, "RightWing", "RibbonWingRight", {300, 20}, {180, 180});
    engine::Image& ribbon =
        PopupKit::AddImage(ribbonObject, "Ribbon", "BlueRibbon", {0, 0}, kRibbonSize);
    engine::Image& star =
        PopupKit::AddImage(ribbonObject, "Star", "RibbonStar", {0, 120}, {120, 120});
    engine::Text& word =
        PopupKit::AddText(ribbonObject, "Text", "", {0, 18}, {440, 120}, kRibbonTextSize);
    word.SetColor(Palette::kCream);
    word.SetOutline(5, Palette::kInk);
    word.SetWrap(false);

    auto& assets = holder.AddComponent<ComplimentAssets>();
    assets.RedRibbon = PopupKit::LoadSprite(parent.GetRuntime(), "RedRibbon");
    // Reuses the sprite the ribbon image already shows, so blue is both the starting look and the
    // stored asset.
    assets.BlueRibbon = ribbon.GetSprite();
    assets.Normaltexts = {"آفرین!", "عالیه!", "درسته!", "خوبه!"};
    assets.VipTexts = {"فوق‌العاده!", "شگفت‌انگیز!", "بی‌نظیر!"};

    auto& animator = ribbonObject.AddComponent<engine::Animator>();
    const engine::Ref<engine::GameObject> target(ribbonObject);
    engine::AnimationClip hidden{0.1f, true};
    engine::AnimationClip shown{kRibbonSeconds, false};
    // Placed exactly at the clip's end, so the controller hears of the end after the shrink and
    // not during it. Changing kRibbonSeconds moves the event, the hold and the shrink together.
    shown.events.push_back({kRibbonSeconds, ComplimentController::kDoneEvent, ""});
    // Pops in, holds, then shrinks away.
    shown.sample = [target](float time) {
        if (!target)
            return;
        float scale = 1;
        // The scale rises from 0.4 to 0.4 + 0.66 = 1.06 in the first quarter second, then drops to
        // 1 for the hold, which gives a slight overshoot. With 1.6 s in all, the shrink starts at
        // 1.35 s and is at 0.5 by 1.475 s. The floor of zero keeps a time past the end from
        // turning the scale negative.
        if (time < 0.25f)
            scale = 0.4f + 0.6f * std::sin(time / 0.25f * engine::kPi / 2) * 1.1f;
        else if (time > kRibbonSeconds - 0.25f)
            scale = std::max(0.0f, (kRibbonSeconds - time) / 0.25f);
        target->GetTransform().SetLocalScale(scale);
    };
    // This clip has no sample function, so it leaves the scale as Show last set it; Show sets its
    // own scale from its first sample on.
    animator.AddState("Hidden", hidden);
    animator.AddState("Show", shown);
    animator.SetDefaultState("Hidden");
    animator.AddTriggerTransition("Hidden", ComplimentController::kShowTrigger, "Show");
    // Show does not loop, and this transition takes it back to Hidden without a trigger, ready for
    // the next praise.
    animator.AddExitTransition("Show", "Hidden");

    auto& controller = ribbonObject.AddComponent<ComplimentController>();
    controller.asset = engine::Ref<ComplimentAssets>(assets);
    controller.Ribbon = engine::Ref<engine::Image>(ribbon);
    controller.RightWing = engine::Ref<engine::GameObject>(rightWing.GetGameObject());
    controller.LeftWing = engine::Ref<engine::GameObject>(leftWing.GetGameObject());
    controller.Star = engine::Ref<engine::GameObject>(star.GetGameObject());
    controller.Text = engine::Ref<engine::Text>(word);
    controller.animator = engine::Ref<engine::Animator>(animator);
    compliment.ComplimentController = engine::Ref<ComplimentController>(controller);
    return compliment;
}

// The root keeps the mascot's place on the canvas and carries the animator and behaviours, while
// the Body child is what the clips move. Body stands at the root's origin, so a clip can write its
// offset as an absolute local position.
SquirrelAnimationAI& OfflineLevelLayout::BuildSquirrel(engine::GameObject& parent,
                                                       engine::Vec2 position) {
    engine::GameObject& root = PopupKit::AddRect(parent, "Squirrel", position, kSquirrelSize);
    engine::Image& body =
        PopupKit::AddImage(root, "Body", "Mascot_Idle", {0, 0}, kSquirrelSize, {"Mascot"});
    body.SetPreserveAspect(true);
    const engine::Ref<engine::Image> image(body);
    auto& animator = root.AddComponent<engine::Animator>();
    // Several states share a sprite, Mascot_Idle above all, so each key is loaded once per build.
    // The clips copy the sprites they need, which lets this map go when the builder returns.
    std::map<std::string_view, engine::Sprite> sprites;
    const auto sprite = [&](std::string_view key) {
        if (sprites.find(key) == sprites.end())
            sprites[key] = PopupKit::LoadSprite(parent.GetRuntime(), key, {"Mascot"});
        return sprites[key];
    };
    for (const Pose& pose : kPoses) {
        engine::AnimationClip clip{pose.length, pose.loop};
        // Of the poses in the table only FART names a sound; its event fires 0.1 s into the clip
        // and carries the sound's name as its argument.
        if (!pose.sound.empty()) {
            clip.events.push_back(
                {0.1f, SquirrelAnimationEvents::kPlaySfxEvent, std::string(pose.sound)});
        }
        const engine::Sprite main = sprite(pose.sprite);
        // The idle squirrel blinks at the end of its loop; talking opens and
        // shuts the mouth.
        const bool idle = pose.state == States::IDLE;
        const bool talking = pose.state == States::TALKING;
        // Poses other than idle and talking get the same sprite twice, so the switch in the sample
        // changes nothing for them.
        const engine::Sprite other =
            idle ? sprite("Mascot_Blink") : (talking ? sprite("Mascot_Idle") : main);
        // Idle blinks for its last 0.18 s, from 3.02 s of 3.2 s; talking changes sprite halfway,
        // at 0.18 s of 0.36 s.
        const float switchAt = idle ? pose.length - 0.18f : pose.length / 2;
        const Pose shape = pose;
        // Everything is captured by value, because the animator runs this long after the loop's
        // locals are gone.
        clip.sample = [image, main, other, switchAt, shape](float time) {
            engine::Image* target = image.Get();
            if (target == nullptr)
                return;
            target->SetSprite(time > switchAt ? other : main);
            const Placement placement = Place(shape.motion, time, shape.length);
            // Offset, rotation and scale are all written on each sample, even for Still. Otherwise
            // a pose cut short, such as a mirrored Turn, would leave its tilt or flip on the next
            // one.
            engine::Transform& transform = target->GetTransform();
            transform.SetLocalPosition(placement.offset);
            transform.SetLocalRotation(placement.rotation);
            transform.SetLocalScale(placement.scale);
        };
        animator.AddState(std::string(pose.state), std::move(clip));
        // The state's name is also its trigger's name, and the transition starts from any state,
        // so a reaction can interrupt another. A new row in kPoses needs no further wiring here.
        animator.AddTriggerTransition(engine::Animator::kAnyState, std::string(pose.state),
                                      std::string(pose.state));
    }
    animator.SetDefaultState(std::string(States::IDLE));

    auto& controller = root.AddComponent<SquirrelAnimationController>();
    controller.SetAnimator(animator);
    auto& animation = root.AddComponent<SquirrelAnimation>();
    root.AddComponent<SquirrelAnimationEvents>();

    // The cloud hangs on the root and not on Body, so the pose's trembling does not shake it.
    engine::GameObject& cloud = PopupKit::AddRect(root, "FartCloud", {120, -80}, {120, 100});
    auto& particle = cloud.AddComponent<engine::ParticleBurst>();
    engine::ParticleBurst::Settings puff;
    puff.count = 10;
    puff.speed = 90;
    puff.directionDegrees = 0;
    puff.spreadDegrees = 70;
    puff.gravity = 30;
    puff.startSize = 60;
    puff.endSize = 20;
    puff.startColor = Palette::kLightLeaf;
    // Zero alpha at the end: the puffs fade out while they shrink from 60 to 20.
    puff.endColor = {0.66f, 0.8f, 0.52f, 0};
    particle.SetSettings(puff);
    animation.SetFartParticle(particle);

    return root.AddComponent<SquirrelAnimationAI>();
}

// The text starts empty; UiSyncOfflineTitle sits on the same object and gets a reference to it to
// fill in.
UiSyncOfflineTitle& OfflineLevelLayout::BuildTitle(engine::GameObject& parent,
                                                   engine::Vec2 position) {
    engine::Text& text = PopupKit::AddText(parent, "Title", "", position, {700, 100}, kTitleSize);
    text.SetWrap(false);
    // Cream outlined in ink reads on the trees behind it.
    text.SetColor(Palette::kCream);
    text.SetOutline(5, Palette::kInk);
    auto& title = text.GetGameObject().AddComponent<UiSyncOfflineTitle>();
    title.title = engine::Ref<engine::Text>(text);
    return title;
}

// Expects a canvas of a scene whose board is already built, and is meant to run once per scene,
// since each call adds a new set of objects.
void OfflineLevelLayout::AddTo(engine::Scene& scene, engine::GameObject& canvas) {
    BuildTitle(canvas, kTitleCentre);
    BuildCompliment(canvas, kRibbonCentre);
    BuildInfoBox(canvas, kToastCentre);
    BuildSquirrel(canvas, kSquirrelCentre);

    // OfflineGameplayScene::Build finds this canvas by its name after AddTo returns and adds the
    // shared popups to it, so the name and that order must stay in step.
    engine::GameObject& popups = scene.CreateObject("PopupCanvas");
    popups.AddComponent<engine::Canvas>().SetSortOrder(kPopupCanvasOrder);
    OfflineLevelPopups::BuildExtraWordsPopup(popups);
    OfflineLevelPopups::BuildVictoryPopup(popups);

    // If the board has no such icon, the level goes on without the icon's behaviour.
    if (engine::GameObject* icon = scene.Find("WorldCanvas/ExtraWordIcon"))
        OfflineLevelPopups::MakeExtraWordIcon(*icon);
}

}  // namespace game
