/*
 * Builds and reorders the letter wheel. Start picks the loader for the current mode, Load computes
 * the slots and creates one object per letter, and Shuffle then changes the order. The letter
 * objects never change their index; only _indexes changes, and both the positions and the
 * published word are derived from it. Whoever changes _indexes must therefore call PublishWord and
 * move the letters as well.
 */
#include "game/word_game/Pan.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/Configs.h"
#include "game/core/GameMode.h"
#include "game/core/MicsFunc.h"
#include "game/word_game/Entities.h"
#include "game/word_game/LevelLoaders.h"
#include "game/word_game/LineDrawer.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/WheelGeometry.h"
#include "game/word_game/WheelOrder.h"

namespace game {
namespace {

// Returns a view into the caller's text, so it is valid only as long as that text is. A word made
// only of blanks becomes empty.
std::u32string_view Trimmed(std::u32string_view word) {
    const auto blank = [](char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
    };
    while (!word.empty() && blank(word.front()))
        word.remove_prefix(1);
    while (!word.empty() && blank(word.back()))
        word.remove_suffix(1);
    return word;
}

}  // namespace

void Pan::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
    // A scene binds the loader of its own mode, so the other pointer may stay null; Start checks
    // the one it picks.
    offlineLevelLoader_ = resolver.TryResolve<IOfflineLevelLoader>();
    onlineLevelLoader_ = resolver.TryResolve<IOnlineLevelLoader>();
}

void Pan::Start() {
    if (panRectTransform)
        Radius = WheelGeometry::Radius(panRectTransform->GetTransform().Size().x);
    // A wheel loaded explicitly (a fixture) keeps its letters.
    if (!letterTexts.empty())
        return;
    ILevelLoader* loader = GameMode::IsOnLine() ? onlineLevelLoader_ : offlineLevelLoader_;
    if (loader == nullptr) {
        engine::Log::Error(
            "Pan: this scene has no level loader for its mode; the wheel stays empty");
        return;
    }
    Load(loader->GetGameLevelStructure());
    // The wheel goes straight from its seeded first order to a reshuffled one, so the letters
    // glide as the level starts.
    Shuffle();
}

float Pan::RandomTilt() {
    return static_cast<float>(MicsFunc::GenerateRandomIntBetweenTwoNum(WheelGeometry::kSmallestTilt,
                                                                       WheelGeometry::kTiltBound));
}

void Pan::Load(const GameLevelStructure& structure) {
    Entities* entities = Entities::Ins();
    if (entities == nullptr || !entities->letter || !centerPoint) {
        engine::Log::Error("Pan: the scene lacks the letter template or the wheel's centre");
        return;
    }
    // Load can be called before Start has set the radius, and zero means it is not measured yet.
    if (panRectTransform && Radius == 0)
        Radius = WheelGeometry::Radius(panRectTransform->GetTransform().Size().x);
    _gameLevelStructure = structure;
    // Blanks around the letters are not letters.
    _gameLevelStructure.word = std::u32string(Trimmed(structure.word));
    const std::u32string& word = _gameLevelStructure.word;
    _numLetters = static_cast<int>(word.size());

    letterLocalPositions = WheelGeometry::SlotPositions(_numLetters, Radius);
    letterPositions.clear();
    // World positions are taken from the centre as it stands now; they are not recomputed if it
    // moves later.
    for (const engine::Vec2 local : letterLocalPositions)
        letterPositions.push_back(centerPoint->GetTransform().TransformPoint(local));
    if (LineDrawer* drawer = LineDrawer::Ins())
        drawer->letterPositions = letterPositions;

    // One scale serves the whole wheel and depends only on the number of letters.
    const float scale = WheelGeometry::LetterScale(_numLetters);
    for (const char32_t letter : word) {
        engine::GameObject& made = instantiator_.Instantiate(entities->letter, *centerPoint);
        made.GetTransform().SetLocalScale(scale);
        made.GetTransform().SetLocalRotation(RandomTilt());
        if (auto* text = made.GetComponentInChildren<engine::Text>(true)) {
            text->SetText(engine::EncodeUtf8(std::u32string(1, letter)));
            text->SetFontSize(static_cast<float>(Configs::fontSizeInDiskMainScene));
        }
        letterTexts.emplace_back(made);
    }

    // An order that already has the right length is kept; otherwise one is derived from the seed
    // in _level.
    if (static_cast<int>(_indexes.size()) != _numLetters)
        _indexes = WheelOrder::First(_numLetters, _level);
    PublishWord();
    // SlotOf is the inverse of _indexes. With the word abc and _indexes {2, 0, 1}, letter 0 stands
    // at slot 1 because _indexes[1] is 0, and the wheel reads cab.
    for (int k = 0; k < _numLetters; ++k) {
        const int slot = WheelOrder::SlotOf(_indexes, k);
        letterTexts[static_cast<std::size_t>(k)]->GetTransform().SetLocalPosition(
            letterLocalPositions[static_cast<std::size_t>(slot)]);
    }
}

// Call this after each change of _indexes, so that the stored wheel word and the preview match the
// letters' order.
void Pan::PublishWord() {
    _panWord = WheelOrder::PanWord(_gameLevelStructure.word, _indexes);
    TextPreview::Word(_panWord);
}

void Pan::Shuffle() {
    // When no new order was made, neither the preview nor the letters are touched.
    if (!WheelOrder::Reshuffle(_indexes))
        return;
    // The new word is published at once, while the letters are still gliding to their slots.
    PublishWord();
    for (int k = 0; k < static_cast<int>(letterTexts.size()); ++k) {
        const auto& letter = letterTexts[static_cast<std::size_t>(k)];
        // A destroyed letter is skipped without shifting the others, since k stays the letter's
        // index in the word.
        if (!letter)
            continue;
        const int slot = WheelOrder::SlotOf(_indexes, k);
        tweens_->MoveLocal(*letter, letterLocalPositions[static_cast<std::size_t>(slot)],
                           kShuffleMoveSeconds);
        // Only the position is tweened; the new tilt applies immediately.
        letter->GetTransform().SetLocalRotation(RandomTilt());
    }
}

}  // namespace game
