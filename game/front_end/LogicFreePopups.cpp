/*
 * Builds the rate-us offer and the two settings windows out of PopupKit pieces. Each Build makes
 * the popup under the given parent, frames it, and then places children on the hull that
 * BuildFrame returns, so the hull has to exist before any content. Both settings windows share
 * AddVolumeSlider and bind each slider to a volume component on the hull. Behaviour comes from the
 * components attached to the buttons; the rate button gets none here and is handed out through
 * rateButton instead.
 */
#include "game/front_end/LogicFreePopups.h"

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ESceneNames.h"
#include "game/front_end/BtnShareGame.h"
#include "game/front_end/PopupButtons.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/SceneButtons.h"
#include "game/front_end/VolumeWidgets.h"

namespace game {
namespace {
constexpr engine::Vec2 kHull{900, 860};
constexpr engine::Vec2 kStar{110, 110};
constexpr engine::Vec2 kButton{420, 128};
constexpr std::string_view kTitle = "امتیاز به بازی";
// Kept whole: the formatter measures Persian by bytes and splits it unevenly.
// clang-format off
constexpr std::string_view kMessage =
    "اگر از بازی لذت می‌برید، با امتیازی که در فروشگاه می‌دهید به ما دلگرمی بدهید.";
// clang-format on
constexpr std::string_view kRate = "امتیاز می‌دهم";

// The limited settings: a row per volume, then the way to the map.
constexpr engine::Vec2 kSettingHull{860, 800};
constexpr std::string_view kSettingTitle = "تنظیمات";
// Row centres, 170 apart, which leaves 40 units between icons 130 high.
constexpr float kSoundRow = 150;
constexpr float kMusicRow = -20;
// Only x is read from this and from kTrack; y comes from the row, so one pair serves both windows.
constexpr engine::Vec2 kVolumeIcon{280, 0};
constexpr engine::Vec2 kVolumeIconSize{130, 130};
// Centred at -70 and 520 wide, the track spans -330 to 190. The icon spans 215 to 345, so the two
// stay 25 units apart.
constexpr engine::Vec2 kTrack{-70, 0};
constexpr engine::Vec2 kTrackSize{520, 56};
// Taller than the 56-unit track, so the knob stands out 16 units above and below it.
constexpr engine::Vec2 kKnobSize{88, 88};
constexpr engine::Vec2 kToMap{0, -230};
constexpr engine::Vec2 kToMapSize{560, 150};
constexpr std::string_view kToMapLabel = "بازگشت به نقشه";

// The main menu's settings: the volumes, then support and sharing, then the links.
constexpr engine::Vec2 kFullSettingHull{900, 1160};
constexpr float kFullSoundRow = 330;
constexpr float kFullMusicRow = 170;
// Two of these share a row: each centre lies 330 / 2 + 20 = 185 from the middle, which leaves a
// 40-unit gap between them.
constexpr engine::Vec2 kWideButton{330, 130};
constexpr float kWideRow = -20;
constexpr std::string_view kSupportLabel = "پشتیبانی";
constexpr std::string_view kShareLabel = "دعوت از دوستان";

// A volume slider, filled from the right as the text reads.
engine::Slider& AddVolumeSlider(engine::GameObject& hull, std::string name, float y) {
    engine::Image& track =
        PopupKit::AddImage(hull, std::move(name), "SliderBack", {kTrack.x, y}, kTrackSize);
    // The track has to take pointer hits for the slider on the same object to be pressed or
    // dragged.
    track.SetRaycastTarget(true);
    engine::GameObject& object = track.GetGameObject();
    engine::Image& fill = PopupKit::AddImage(object, "Fill", "SliderFillGold", {}, kTrackSize);
    engine::Image& knob = PopupKit::AddImage(object, "Handle", "RoundCream", {}, kKnobSize);
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetFill(&fill.GetGameObject());
    slider.SetHandle(&knob.GetGameObject());
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    return slider;
}
}  // namespace

PopupRateUs& PopupRateUs::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupRateUs>(parent, "PopupRateUs");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true, std::string(kTitle));
    for (int i = 0; i < 5; ++i) {
        // For i from 0 to 4 the x values are -260, -130, 0, 130 and 260, so the row is centred and
        // the 110-unit stars stand 20 apart.
        PopupKit::AddImage(hull, "Star" + std::to_string(i + 1), "Star", {(i - 2) * 130.0f, 200},
                           kStar);
    }
    PopupKit::AddText(hull, "Message", std::string(kMessage), {0, -20}, {kHull.x - 160, 260});
    popup.rateButton = &PopupKit::AddTextButton(hull, "Rate", "SquareYellow", std::string(kRate),
                                                {0, -kHull.y / 2 + 140}, kButton)
                            .GetGameObject();
    return popup;
}

PopupSettingLimited& PopupSettingLimited::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupSettingLimited>(parent, "PopupSettingLimited");
    engine::GameObject& hull =
        PopupKit::BuildFrame(popup, kSettingHull, true, std::string(kSettingTitle));

    PopupKit::AddImage(hull, "SoundIcon", "SoundOn", {kVolumeIcon.x, kSoundRow}, kVolumeIconSize);
    engine::Slider& sound = AddVolumeSlider(hull, "Sound", kSoundRow);
    // The volume component lives on the hull, not on the track, and is given its slider through
    // this pointer.
    hull.AddComponent<VexaSfxSlider>()._slider = &sound;
    PopupKit::AddImage(hull, "MusicIcon", "MusicOn", {kVolumeIcon.x, kMusicRow}, kVolumeIconSize);
    engine::Slider& music = AddVolumeSlider(hull, "Music", kMusicRow);
    hull.AddComponent<VexaMusicSlider>()._slider = &music;

    PopupKit::AddTextButton(hull, "ToMap", "SquareBlue", std::string(kToMapLabel), kToMap,
                            kToMapSize)
        .GetGameObject()
        .AddComponent<BtnGotoScene>()
        .WhatToLoad = ESceneNames::Map;
    return popup;
}

PopupSetting& PopupSetting::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupSetting>(parent, "PopupSetting");
    engine::GameObject& hull =
        PopupKit::BuildFrame(popup, kFullSettingHull, true, std::string(kSettingTitle));

    PopupKit::AddImage(hull, "SoundIcon", "SoundOn", {kVolumeIcon.x, kFullSoundRow},
                       kVolumeIconSize);
    engine::Slider& sound = AddVolumeSlider(hull, "Sound", kFullSoundRow);
    hull.AddComponent<VexaSfxSlider>()._slider = &sound;
    PopupKit::AddImage(hull, "MusicIcon", "MusicOn", {kVolumeIcon.x, kFullMusicRow},
                       kVolumeIconSize);
    engine::Slider& music = AddVolumeSlider(hull, "Music", kFullMusicRow);
    hull.AddComponent<VexaMusicSlider>()._slider = &music;

    // Positive x is the right half, so support comes first when read right to left.
    PopupKit::AddTextButton(hull, "Support", "SquareBlue", std::string(kSupportLabel),
                            {kWideButton.x / 2 + 20, kWideRow}, kWideButton)
        .GetGameObject()
        .AddComponent<BtnOpenSupport>();
    PopupKit::AddTextButton(hull, "Share", "SquareGreen", std::string(kShareLabel),
                            {-kWideButton.x / 2 - 20, kWideRow}, kWideButton)
        .GetGameObject()
        .AddComponent<BtnShareGame>();
    // An empty row, 800 by 150. At the header's spacing of 190, four links take 3 * 190 + 150 =
    // 720 and fit, while five would take 910.
    PopupKit::AddRect(hull, "Links", {0, kLinksRow}, {kFullSettingHull.x - 100, kLinkSize.y});
    return popup;
}

}  // namespace game
