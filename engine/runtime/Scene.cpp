/*
 * Creates root objects that the scene owns through roots_ and hands out by reference; path lookups
 * search that same list.
 */
#include "engine/runtime/Scene.h"

#include "engine/runtime/GameObject.h"

namespace engine {

Scene::Scene(std::string name, Runtime& runtime, bool persistent)
    : name_(std::move(name)), runtime_(&runtime), persistent_(persistent) {}

// Defined here, where GameObject is complete, because destroying roots_ needs the full type.
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), *this));
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    return ref;
}

GameObject* Scene::Find(std::string_view path) const {
    return GameObject::FindAmong(roots_, path);
}

}  // namespace engine
