#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Builds a template's object tree under the parent and returns its root. The
// caller instantiates it (with injection, and with awake deferred, so the new
// objects are injected before they wake).
using TemplateFactory = std::function<GameObject&(GameObject& parent)>;

// The game's templates ("prefabs"), registered by name: the name a catalogue
// entry's path or a resources path gives.
class TemplateRegistry {
public:
    // A second registration under a name replaces the first, with a warning.
    void Register(std::string name, TemplateFactory factory);
    bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    // Null when nothing is registered under the name.
    const TemplateFactory* Find(std::string_view name) const;

private:
    std::map<std::string, TemplateFactory, std::less<>> factories_;
};

}  // namespace engine
