#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The praise words and the two ribbons.
class ComplimentAssets : public engine::Component {
public:
    engine::Sprite RedRibbon;
    engine::Sprite BlueRibbon;
    // The praise words, drawn as Persian text on the ribbon.
    std::vector<std::string> Normaltexts;
    std::vector<std::string> VipTexts;

    // One word drawn uniformly from its list.
    std::string GetNormalText() const { return Draw(Normaltexts); }
    std::string GetVipTexts() const { return Draw(VipTexts); }

private:
    static std::string Draw(const std::vector<std::string>& words);
};

// The praise ribbon. Its animation shows it and, at its end, calls Done.
class ComplimentController : public engine::Component {
public:
    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kDoneEvent = "Done";

    engine::Ref<ComplimentAssets> asset;
    engine::Ref<engine::Image> Ribbon;
    engine::Ref<engine::GameObject> RightWing;
    engine::Ref<engine::GameObject> LeftWing;
    engine::Ref<engine::GameObject> Star;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Animator> animator;

    // Wings and star, the red ribbon and a special word.
    void VipCompliment();
    // No wings or star, the blue ribbon and an ordinary word.
    void NormalCompliment();
    // Hides the ribbon.
    void Done();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Dress(bool vip);
};

// Greets one right guess in three, on average, with a ribbon; one ribbon in
// two is the special one.
class Compliment : public engine::Component {
public:
    engine::Ref<game::ComplimentController> ComplimentController;

protected:
    void Start() override;

private:
    void OnRightGuess();
};

}  // namespace game
