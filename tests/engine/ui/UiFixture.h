/*
 * Gives UI tests a scene made in code: the constructor puts a canvas on the test runtime, and the
 * helpers hang image boxes under it or under a chosen parent. Tests mix the fixture in beside the
 * gtest class and drive the pointer through `test`. Boxes made by Pressable also carry a recorder
 * that appends to the shared `journal`, so a test can compare the order of presses with a literal
 * list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/support/TestRuntime.h"

// A screen-space canvas on the test runtime and boxes to put on it.
namespace ui_test {

using Journal = std::vector<std::string>;

// Writes "<object> down", "up", "click" as the pointer events arrive.
class PressRecorder final : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::PointerClickHandler {
public:
    explicit PressRecorder(Journal& journal) : journal_(journal) {}
    void OnPointerDown(const engine::PointerEventData&) override {
        journal_.push_back(Name() + " down");
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        journal_.push_back(Name() + " up");
    }
    void OnPointerClick(const engine::PointerEventData&) override {
        journal_.push_back(Name() + " click");
    }

private:
    // Held by reference: recorders given the same journal write into one list, which keeps the
    // order of events across objects. The journal must outlive the last event.
    Journal& journal_;
};

class UiFixture {
public:
    UiFixture() : canvas_(&NewCanvas("Canvas")) {}

    engine::GameObject& NewCanvas(const std::string& name, int sortOrder = 0) {
        engine::GameObject& object = test.runtime().CreateObject(name);
        object.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
        return object;
    }
    engine::GameObject& MainCanvas() { return *canvas_; }

    // A solid box centred at `centre` (in its parent's units) under `parent`.
    engine::GameObject& Box(engine::GameObject& parent, const std::string& name,
                            engine::Vec2 centre, engine::Vec2 size,
                            engine::Color color = engine::Color::White()) {
        engine::GameObject& object = parent.CreateChild(name);
        object.GetTransform().SetLocalPosition(centre);
        object.GetTransform().SetSize(size);
        object.AddComponent<engine::Image>().SetColor(color);
        return object;
    }
    engine::GameObject& Box(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                            engine::Color color = engine::Color::White()) {
        return Box(*canvas_, name, centre, size, color);
    }
    // A box that records its presses into `journal`.
    engine::GameObject& Pressable(engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 centre, engine::Vec2 size) {
        // The recorder sits on the same object as the image, so its lines start with the name
        // passed here: a press on "first" is written as "first down".
        engine::GameObject& object = Box(parent, name, centre, size);
        object.AddComponent<PressRecorder>(journal);
        return object;
    }
    engine::GameObject& Pressable(const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
        return Pressable(*canvas_, name, centre, size);
    }

    // Must stay declared before `canvas_`: members are initialised in declaration order, and the
    // initialiser of `canvas_` already creates an object on this runtime.
    engine::testing::TestRuntime test;
    Journal journal;

private:
    engine::GameObject* canvas_;
};

}  // namespace ui_test
