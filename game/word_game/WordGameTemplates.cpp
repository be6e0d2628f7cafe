/*
 * Supplies the word game's object templates and the fixed parts of its grid and preview.
 * AddEntities stores functions, not ready-made objects, on an Entities component: each call builds
 * a fresh row, word, cell or letter under the parent it is given, and WordRegion later uses the
 * row template to fill the grid. AddGrid and AddPreview build their objects at once and wire the
 * components to them through Refs. The sizes given to words and cells are placeholders until their
 * owner sets the real ones.
 */
#include "game/word_game/WordGameTemplates.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"
#include "game/word_game/Cell.h"
#include "game/word_game/Entities.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/WordGameLook.h"
#include "game/word_game/WordRegion.h"
#include "game/word_game/WordRegionRow.h"

namespace game {
namespace {

// Size of a template before its owner sizes it.
constexpr engine::Vec2 kUnsized{80, 80};
constexpr engine::Vec2 kPreviewSize{200, 110};
constexpr float kPreviewFontSize = 64;

engine::Image& AddSpriteImage(engine::GameObject& object, const engine::Sprite& sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& AddLetterText(engine::GameObject& object, float fontSize) {
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Palette::kInk);
    text.SetAlignment(engine::TextAlignment::Center);
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// The stored functions run after this call has returned, so they capture the width and the sprites
// by value; a reference to a local here would dangle.
Entities& WordGameTemplates::AddEntities(engine::GameObject& parent, float rowWidth) {
    engine::Runtime& runtime = parent.GetRuntime();
    // Decoded once; every copy shares the picture.
    const engine::Sprite cellSprite = PopupKit::LoadSprite(runtime, "GridCell");
    const engine::Sprite bubbleSprite = PopupKit::LoadSprite(runtime, "LetterBubble");

    auto& entities = parent.CreateChild("Entities").AddComponent<Entities>();

    entities.wordRegionRow = [rowWidth](engine::GameObject& under) -> engine::GameObject& {
        engine::GameObject& row = under.CreateChild("Row");
        row.GetTransform().SetSize({rowWidth, kUnsized.y});
        auto& component = row.AddComponent<WordRegionRow>();
        engine::GameObject& right = row.CreateChild("RightMostPos");
        // Half the width from the row's centre is its right edge: a row 900 wide gets the marker
        // at x = 450. CenterPos stays at the origin.
        right.GetTransform().SetLocalPosition({0.5f * rowWidth, 0});
        engine::GameObject& centre = row.CreateChild("CenterPos");
        component.RightMostPos = engine::Ref<engine::GameObject>(right);
        component.CenterPos = engine::Ref<engine::GameObject>(centre);
        return row;
    };

    entities.lineWord = [](engine::GameObject& under) -> engine::GameObject& {
        engine::GameObject& word = under.CreateChild("Word");
        word.GetTransform().SetSize(kUnsized);
        // With the pivot at the middle of the right edge, a word keeps that edge in place when it
        // is resized and grows to the left.
        word.GetTransform().SetPivot({1, 0.5f});
        auto& component = word.AddComponent<LineWord>();
        component.rightMostPos = engine::Ref<engine::GameObject>(word.CreateChild("RightMostPos"));
        return word;
    };

    entities.cell = [cellSprite](engine::GameObject& under) -> engine::GameObject& {
        engine::GameObject& cell = under.CreateChild("Cell");
        cell.GetTransform().SetSize(kUnsized);
        AddSpriteImage(cell, cellSprite);
        auto& component = cell.AddComponent<Cell>();
        engine::GameObject& letter = cell.CreateChild("Letter");
        letter.GetTransform().SetSize(kUnsized);
        // The font size is in proportion to the placeholder box: 0.62 * 80 = 49.6.
        engine::Text& text = AddLetterText(letter, 0.62f * kUnsized.y);
        // The glyph starts hidden, so a new cell shows only its box.
        letter.SetActive(false);
        component.letterText = engine::Ref<engine::GameObject>(letter);
        component.letterText1 = engine::Ref<engine::Text>(text);
        return cell;
    };

    // Sized in wheel units, so at the wheel's scale of 2 the 80-unit bubble covers 160 canvas
    // units.
    entities.letter = [bubbleSprite](engine::GameObject& under) -> engine::GameObject& {
        engine::GameObject& letter = under.CreateChild("Letter");
        letter.GetTransform().SetSize({kLetterBubble, kLetterBubble});
        AddSpriteImage(letter, bubbleSprite);
        engine::GameObject& glyph = letter.CreateChild("Text");
        glyph.GetTransform().SetSize({kLetterBubble, kLetterBubble});
        AddLetterText(glyph, 40);
        return letter;
    };
    return entities;
}

WordRegion& WordGameTemplates::AddGrid(engine::GameObject& canvas, engine::Vec2 centre,
                                       engine::Vec2 size) {
    engine::GameObject& area = PopupKit::AddRect(canvas, "GridArea", centre, size);
    auto& grid = area.AddComponent<WordRegion>();
    // A point without size on the area's top edge: with the centre at y = 100 and a height of 800
    // it stands at 500. It is a child of the canvas, not of the area, because WordRegion places
    // new rows in the canvas's coordinates.
    engine::GameObject& top =
        PopupKit::AddRect(canvas, "WhereToStart", {centre.x, centre.y + 0.5f * size.y}, {0, 0});
    grid.rt = engine::Ref<engine::GameObject>(area);
    grid.canvas = engine::Ref<engine::GameObject>(canvas);
    grid.whereToStart = engine::Ref<engine::GameObject>(top);
    return grid;
}

TextPreview& WordGameTemplates::AddPreview(engine::GameObject& canvas, engine::Vec2 centre,
                                           engine::GameObject* extraWordIcon) {
    engine::GameObject& preview = PopupKit::AddRect(canvas, "Preview", centre, kPreviewSize);
    auto& component = preview.AddComponent<TextPreview>();
    // The component sits on the outer object and only this inner one is switched off, so hiding
    // the bubble leaves TextPreview itself active.
    engine::GameObject& bubble = PopupKit::AddRect(preview, "Bubble", {}, kPreviewSize);
    auto& group = bubble.AddComponent<engine::CanvasGroup>();
    engine::Image& background =
        PopupKit::AddImage(bubble, "Background", "WordPreviewBubble", {}, kPreviewSize);
    engine::Text& text = PopupKit::AddText(bubble, "Text", "", {}, kPreviewSize, kPreviewFontSize);
    text.SetWrap(false);
    bubble.SetActive(false);

    component.content = engine::Ref<engine::GameObject>(bubble);
    component.canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    component.backgroundRT = engine::Ref<engine::GameObject>(background.GetGameObject());
    component.backgroundImage = engine::Ref<engine::Image>(background);
    component.textRT = engine::Ref<engine::GameObject>(text.GetGameObject());
    component.textMeshPro = engine::Ref<engine::Text>(text);
    // May hold null; a scene without the icon still gets its preview.
    component.extraWordIcon = engine::Ref<engine::GameObject>(extraWordIcon);
    component.defaultColor = Palette::kCream;
    component.answerColor = Palette::kLightLeaf;
    component.validColor = Palette::kSky;
    component.wrongColor = Palette::kBerry;
    component.existColor = Palette::kGold;
    return component;
}

}  // namespace game
