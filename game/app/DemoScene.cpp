/*
 * Builds a small playable scene in code: a world with a camera, a backdrop and a mascot, and a
 * canvas with a title above a panel of controls. The helpers each make one part of the interface
 * and return the component that the builder then wires up. The slider scales the mascot, and the
 * button turns the typed name into a greeting in the message's place. Listeners are added last,
 * once the objects they refer to exist, and they hold Refs that they check on every call. Tweens
 * are optional: without a TweenManager the scene works but does not wobble or punch.
 */
#include "game/app/DemoScene.h"

#include <string>

#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/input/MouseHandler.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectAnchors.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// ---- Look ----
constexpr Color kBackground = Color::Hex(0x1d2b3a);
constexpr Color kTitleColor = Color::Hex(0xfff4d6);
constexpr Color kTitleOutline = Color::Hex(0x7a3e12);
constexpr Color kInk = Color::Hex(0x2b2f3a);
constexpr Color kPlaceholderInk = Color::Hex(0x8a8f9c);
constexpr Color kPanelColor{1, 1, 1, 0.92f};
constexpr Color kButtonInk = Color::White();
constexpr const char* kBoldFont = "fonts/NotoSansArabic-Bold.ttf";
constexpr const char* kBoldLatinFont = "fonts/NotoSans-Bold.ttf";

// ---- World (camera half height 5 units) ----
constexpr float kCameraHalfHeight = 5;
// The camera shows 2 * 5 = 10 units of height; 5.625 is the width of a 1080 x 1920 screen at that
// height (10 * 1080 / 1920). On a wider screen the backdrop does not reach the sides.
constexpr Vec2 kBackdropSize{5.625f, 10};
constexpr Vec2 kMascotPosition{0, 1.9f};
constexpr float kMascotSize = 2.6f;
constexpr float kMascotMinScale = 0.6f;
constexpr float kMascotMaxScale = 1.3f;
constexpr float kStartingSize = 0.5f;  // the slider's value at the start

// ---- Canvas (1080 x 1920, y up, origin at the centre) ----
constexpr float kTitleTop = 150;
constexpr Vec2 kTitleSize{1000, 200};
constexpr float kTitleFontSize = 132;
constexpr float kTitleOutlineWidth = 6;
constexpr Vec2 kPanelSize{940, 0};  // the height follows the content
constexpr float kPanelBottom = 90;
constexpr float kPanelCornerRadius = 40;
constexpr float kPanelPadding = 50;
constexpr float kPanelSpacing = 40;
constexpr float kMessageFontSize = 44;
constexpr float kMessageHeight = 250;
// The face's own line height leaves room for marks above and below; a message reads tighter.
constexpr float kMessageLineSpacing = 0.72f;
// As wide as the panel's inside, 940 - 2 * 50 = 840; a change of the panel's width or padding has
// to be repeated here.
constexpr Vec2 kFieldSize{840, 128};
constexpr float kFieldFontSize = 46;
constexpr float kFieldTextInset = 40;
constexpr int kNameLimit = 20;
constexpr Vec2 kSliderSize{720, 56};
constexpr Vec2 kSliderHandleSize{84, 84};
constexpr Vec2 kButtonSize{520, 140};
constexpr float kButtonFontSize = 58;
constexpr float kPunchScale = 1.15f;
constexpr float kPunchSeconds = 0.12f;
constexpr float kWobbleDegrees = 12;
constexpr float kWobbleSeconds = 0.5f;

constexpr const char* kTitle = "واژه‌بازی";
constexpr const char* kMessage =
    "به دنیای واژه‌ها خوش آمدید!\n"
    "حروف را روی چرخ به هم وصل کنید تا کلمه‌های پنهان جدول "
    "پیدا "
    "شوند. "
    "هر کلمه‌ی تازه، سکه‌ی تازه.";
constexpr const char* kNamePlaceholder = "نام خود را بنویسید";
constexpr const char* kButtonLabel = "شروع بازی";
constexpr const char* kGreetingPrefix = "سلام ";
constexpr const char* kGreetingSuffix = "! آماده‌ای؟";

// Linear between the two limits: 0 gives 0.6, 0.5 gives 0.95 and 1 gives 1.3. The value is not
// clamped here.
float MascotScale(float sliderValue) {
    return kMascotMinScale + (kMascotMaxScale - kMascotMinScale) * sliderValue;
}

std::string SpritePath(engine::Runtime& runtime, const std::string& file) {
    return (runtime.Services().Get<engine::Paths>().PackageFolder() / "sprites" / file).string();
}

// The Arabic face leads and the Latin one is listed behind it. Used for the title and the button;
// other labels name no face.
engine::FontFace BoldFace(engine::Runtime& runtime) {
    const auto assets = runtime.Services().Get<engine::Paths>().PackageFolder();
    return {(assets / kBoldFont).string(), {(assets / kBoldLatinFont).string()}};
}

// The mascot wobbles when it is tapped.
class DemoMascot final : public engine::Component, public engine::MouseHandler {
public:
    void OnMouseUpAsButton() override {
        auto* tweens = GetRuntime().Services().TryGet<engine::TweenManager>();
        if (tweens == nullptr)
            return;
        // A tap may come in the middle of a wobble. The running tween is stopped first, so that it
        // cannot turn the mascot again, and the rotation is then zeroed, or the new shake would
        // start from a tilted pose.
        tweens->Kill(GetGameObject());
        GetTransform().SetLocalRotation(0);
        tweens->ShakeRotation(GetGameObject(), kWobbleSeconds, {kWobbleDegrees, 10, 90, true});
    }
};

// The pivot is on the bottom edge, so the panel stays 90 units above the screen's bottom and grows
// upwards. Its children are stacked in the order they are created: message, field, slider, button.
// Their heights give 250 + 128 + 56 + 140 = 574, plus three gaps of 40 and two paddings of 50: 794
// in all.
engine::GameObject& Panel(engine::GameObject& canvas) {
    engine::GameObject& panel = canvas.CreateChild("Panel");
    panel.GetTransform().SetPivot({0.5f, 0});
    panel.AddComponent<engine::RectAnchors>().Pin({0.5f, 0}, {0, kPanelBottom}, kPanelSize);
    auto& background = panel.AddComponent<engine::Image>();
    background.SetColor(kPanelColor);
    background.SetCornerRadius(kPanelCornerRadius);
    auto& layout = panel.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding});
    layout.SetSpacing(kPanelSpacing);
    // The slider (720) and the button (520) are narrower than the inside (840), so they are
    // centred in it.
    layout.SetChildAlignment(engine::ChildAlignment::UpperCenter);
    layout.SetFitContent(true);
    return panel;
}

// Sets what the labels have in common; alignment, direction and face are left to the caller.
engine::Text& Label(engine::GameObject& object, const std::string& text, float size, Color color) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    // Lets a touch on the words through to the graphic that carries them, such as the button or
    // the field.
    label.SetRaycastTarget(false);
    return label;
}

// The background, the typed text and the hint are separate objects; the InputField joins them only
// once both texts exist.
engine::InputField& NameField(engine::GameObject& panel, engine::Runtime& runtime) {
    engine::GameObject& field = panel.CreateChild("NameField");
    field.GetTransform().SetSize(kFieldSize);
    field.AddComponent<engine::Image>().SetSprite(
        engine::Sprite::Load(SpritePath(runtime, "ui/InputField.svg")));
    auto& input = field.AddComponent<engine::InputField>();

    engine::GameObject& typed = field.CreateChild("Text");
    typed.AddComponent<engine::RectAnchors>().Stretch(kFieldTextInset, kFieldTextInset);
    auto& text = Label(typed, "", kFieldFontSize, kInk);
    // A name may be typed in Persian or in Latin letters, so its direction is not fixed.
    text.SetDirection(engine::TextDirection::Auto);

    engine::GameObject& hint = field.CreateChild("Placeholder");
    // The same insets as the typed text, so the hint stands where the name will.
    hint.AddComponent<engine::RectAnchors>().Stretch(kFieldTextInset, kFieldTextInset);
    Label(hint, kNamePlaceholder, kFieldFontSize, kPlaceholderInk);

    input.SetTextComponent(&text);
    input.SetPlaceholder(hint.GetComponent<engine::Text>());
    input.SetCharacterLimit(kNameLimit);
    return input;
}

engine::Slider& SizeSlider(engine::GameObject& panel, engine::Runtime& runtime) {
    engine::GameObject& track = panel.CreateChild("SizeSlider");
    track.GetTransform().SetSize(kSliderSize);
    track.AddComponent<engine::Image>().SetSprite(
        engine::Sprite::Load(SpritePath(runtime, "ui/SliderBack.svg")));
    auto& slider = track.AddComponent<engine::Slider>();
    engine::GameObject& fill = track.CreateChild("Fill");
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite(engine::Sprite::Load(SpritePath(runtime, "ui/SliderFill.svg")));
    // The fill lies over the track and must not take its touches. The handle keeps its raycast,
    // and at 84 against 56 it is also easier to hit than the track.
    fillImage.SetRaycastTarget(false);
    engine::GameObject& handle = track.CreateChild("Handle");
    handle.GetTransform().SetSize(kSliderHandleSize);
    handle.AddComponent<engine::Image>().SetSprite(
        engine::Sprite::Load(SpritePath(runtime, "ui/RoundOrange.svg")));
    slider.SetFill(&fill);
    slider.SetHandle(&handle);
    // The fill grows from the right, as Persian reads.
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    // No listener is attached yet, so the mascot is not told of this value; BuildDemoScene gives
    // it the matching scale itself.
    slider.SetValueWithoutNotify(kStartingSize);
    return slider;
}

engine::Button& StartButton(engine::GameObject& panel, engine::Runtime& runtime) {
    engine::GameObject& object = panel.CreateChild("StartButton");
    object.GetTransform().SetSize(kButtonSize);
    object.AddComponent<engine::Image>().SetSprite(
        engine::Sprite::Load(SpritePath(runtime, "ui/SquareGreen.svg")));
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject& label = object.CreateChild("Label");
    // Fills the button, so the centred text stays in the middle whatever kButtonSize is.
    label.AddComponent<engine::RectAnchors>().Stretch();
    auto& text = Label(label, kButtonLabel, kButtonFontSize, kButtonInk);
    text.SetAlignment(engine::TextAlignment::Center);
    text.SetFont(BoldFace(runtime));
    return button;
}

}  // namespace

// Only stores the builder under the scene's name; no object is made here.
void RegisterDemoScene(engine::Runtime& runtime) {
    runtime.RegisterScene(kDemoScene, &BuildDemoScene);
}

void BuildDemoScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();

    // ---- World ----
    engine::GameObject& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera2D>();
    camera.SetOrthographicSize(kCameraHalfHeight);
    camera.SetBackgroundColor(kBackground);

    engine::GameObject& backdrop = scene.CreateObject("Backdrop");
    backdrop.GetTransform().SetSize(kBackdropSize);
    auto& backdropSprite = backdrop.AddComponent<engine::SpriteRenderer>();
    backdropSprite.SetSprite(engine::Sprite::Load(SpritePath(runtime, "backgrounds/BgMenu.svg")));
    // Behind the mascot, whose sorting order is left as it is.
    backdropSprite.SetSortingOrder(-1);

    engine::GameObject& mascot = scene.CreateObject("Mascot");
    mascot.GetTransform().SetLocalPosition(kMascotPosition);
    mascot.GetTransform().SetSize({kMascotSize, kMascotSize});
    mascot.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Load(SpritePath(runtime, "mascot/Mascot_Happy.svg")));
    // 2.6 * 0.45 = 1.17 units, a little less than half the sprite's side (1.3), and it follows
    // kMascotSize.
    mascot.AddComponent<engine::Collider2D>().SetCircle(kMascotSize * 0.45f);
    mascot.AddComponent<DemoMascot>();

    // ---- Interface ----
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();

    engine::GameObject& title = canvas.CreateChild("Title");
    title.GetTransform().SetPivot({0.5f, 1});
    // y points up, so the offset is negative; with the pivot on the top edge, the title begins 150
    // units below the screen's top.
    title.AddComponent<engine::RectAnchors>().Pin({0.5f, 1}, {0, -kTitleTop}, kTitleSize);
    engine::Text& titleText = Label(title, kTitle, kTitleFontSize, kTitleColor);
    titleText.SetAlignment(engine::TextAlignment::Center);
    titleText.SetFont(BoldFace(runtime));
    titleText.SetOutline(kTitleOutlineWidth, kTitleOutline);

    engine::GameObject& panel = Panel(canvas);
    const float innerWidth = kPanelSize.x - 2 * kPanelPadding;
    engine::GameObject& message = panel.CreateChild("Message");
    message.GetTransform().SetSize({innerWidth, kMessageHeight});
    engine::Text& messageText = Label(message, kMessage, kMessageFontSize, kInk);
    messageText.SetAlignment(engine::TextAlignment::Center);
    messageText.SetLineSpacing(kMessageLineSpacing);

    engine::InputField& name = NameField(panel, runtime);
    engine::Slider& size = SizeSlider(panel, runtime);
    engine::Button& start = StartButton(panel, runtime);

    // The listeners run long after this function has returned, so they capture Refs by value and
    // get null from one whose object is gone.
    const engine::Ref<engine::GameObject> mascotRef(mascot);
    size.OnValueChanged().AddListener([mascotRef](float value) {
        if (engine::GameObject* m = mascotRef.Get()) {
            m->GetTransform().SetLocalScale(MascotScale(value));
        }
    });
    const engine::Ref<engine::Text> messageRef(messageText);
    const engine::Ref<engine::InputField> nameRef(name);
    const engine::Ref<engine::Button> startRef(start);
    start.OnClick().AddListener([messageRef, nameRef, startRef] {
        engine::Text* text = messageRef.Get();
        engine::InputField* field = nameRef.Get();
        // Without a name the click does nothing at all: the welcome stays and the button does not
        // punch.
        if (text == nullptr || field == nullptr || field->GetText().empty())
            return;
        // Replaces the whole message, so a second click greets anew rather than adding to the
        // first greeting.
        text->SetText(kGreetingPrefix + field->GetText() + kGreetingSuffix);
        engine::Button* button = startRef.Get();
        // Looked up after the greeting is set, so a missing button or tween service costs only the
        // animation.
        auto* tweens =
            button ? button->GetRuntime().Services().TryGet<engine::TweenManager>() : nullptr;
        if (tweens == nullptr)
            return;
        // Two loops of a yoyo are one way out and one back: up to 1.15 in 0.12 s and down again in
        // the next 0.12 s. A single loop would leave the button enlarged.
        tweens->Scale(button->GetGameObject(), kPunchScale, kPunchSeconds)
            .SetLoops(2, engine::LoopType::Yoyo);
    });
    // Starts the mascot at 0.95, the scale for the slider's 0.5; without this it would jump at the
    // first move of the handle.
    mascot.GetTransform().SetLocalScale(MascotScale(kStartingSize));
}

}  // namespace game
