#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/word_game/GameLevelStructure.h"

namespace engine {
class GameObject;
class TweenManager;
}  // namespace engine

namespace game {

class ILevelLoader;

// The letter wheel: the level's letters on a circle, in an order the hammer
// reshuffles. The same wheel serves offline levels and online matches.
class Pan : public engine::Component, public engine::Injectable {
public:
    static constexpr float kShuffleMoveSeconds = 0.15f;

    int _numLetters = 0;
    GameLevelStructure _gameLevelStructure;
    // The seed of the first order.
    int _level = 0;
    // The circle's radius in the wheel's local units.
    float Radius = 0;
    // Slot k relative to centerPoint, and in the world (shared with the swipe).
    std::vector<engine::Vec2> letterLocalPositions;
    std::vector<engine::Vec2> letterPositions;
    // Object k shows letter k of the word.
    std::vector<engine::Ref<engine::GameObject>> letterTexts;
    // _indexes[j] is the letter shown at slot j.
    std::vector<int> _indexes;
    // The letters in slot order.
    std::u32string _panWord;

    // ---- Scene data ----
    // The wheel's centre and the letters' parent.
    engine::Ref<engine::GameObject> centerPoint;
    // The wheel's rectangle.
    engine::Ref<engine::GameObject> panRectTransform;

    // Builds the slots and letters.
    void Load(const GameLevelStructure& structure);
    // A new order that differs from the last in at least one slot; the letters
    // glide to their new slots. A wheel of fewer than two letters stays as it is.
    void Shuffle();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void PublishWord();
    static float RandomTilt();

    engine::Instantiator instantiator_;           // the scene's
    engine::TweenManager* tweens_ = nullptr;      // engine service
    ILevelLoader* offlineLevelLoader_ = nullptr;  // the scene's installer binds its mode's
    ILevelLoader* onlineLevelLoader_ = nullptr;
};

}  // namespace game
