#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

// One loaded scene: a name and the root objects it owns. The runtime keeps a
// persistent scene for objects that survive scene loads.
class Scene {
public:
    Scene(std::string name, Runtime& runtime, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    Runtime& GetRuntime() const { return *runtime_; }

    GameObject& CreateObject(std::string name);
    std::size_t RootCount() const { return roots_.size(); }
    GameObject& Root(std::size_t index) const { return *roots_.at(index); }
    // First root with this name, or a path below it ("Canvas/Popup").
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Runtime;

    std::string name_;
    Runtime* runtime_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds a scene's objects and components; registered by scene name.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
