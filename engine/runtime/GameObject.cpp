/*
 * Keeps the object tree and passes changes of activity to the components in it. An object is owned
 * by one sibling list, its parent's children or its scene's roots, and moving it means moving that
 * unique_ptr between lists while parent_ and scene_ are kept in step. Activity is worked out by
 * walking up the parents and is not cached, so hooks run when a flag or a parent changes the
 * result.
 */
#include "engine/runtime/GameObject.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() = default;

Runtime& GameObject::GetRuntime() const { return scene_->GetRuntime(); }

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the flag is stored but no hook runs, since the effective state
    // stays inactive. The flag must be set before propagating, because CallEnable asks
    // ActiveInHierarchy.
    const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive) PropagateActivation(active);
}

// Walks the subtree parent first, skipping branches that stay inactive on
// their own flag. Each component wakes and enables (or disables) in turn.
void GameObject::PropagateActivation(bool nowActive) {
    Runtime& runtime = GetRuntime();
    // The size is read again on each turn because a hook may add components and reallocate the
    // vector. One added that way is woken by Attach, and the calls made here for it then do
    // nothing.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!nowActive) {
            c.CallDisable();
        } else if (runtime.IsAwakeDeferred()) {
            runtime.QueueDeferredActivation(c);
        } else {
            c.CallAwake();
            c.CallEnable();
        }
        // A hook may have flipped this object back; stop following a stale state.
        if (ActiveInHierarchy() != nowActive) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        if (child.activeSelf_) child.PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set after the component's constructor has run, so a constructor cannot reach
    // its object, transform or runtime; that work belongs in Awake.
    c.owner_ = this;
    components_.push_back(std::move(component));
    Runtime& runtime = GetRuntime();
    runtime.Register(c);
    if (!ActiveInHierarchy()) return;
    if (runtime.IsAwakeDeferred()) {
        runtime.QueueDeferredActivation(c);
    } else {
        c.CallAwake();
        c.CallEnable();
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = SiblingList();
    const std::size_t from = SiblingIndex();
    // The index is the place after the move. With A, B, C, D, moving A to 2 erases it first,
    // leaving B, C, D, and inserts it to give B, C, A, D. An index of 9 is cut to 3, the end.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SiblingList().size() - 1); }

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Walking up from the new parent finds a cycle before anything is changed.
    for (const GameObject* o = parent; o != nullptr; o = o->parent_) {
        if (o == this) {
            Log::Error("GameObject::SetParent: '" + name_ + "' cannot become a child of its own subtree");
            return;
        }
    }
    // World values are read before relinking, as they depend on the old parent.
    const Vec2 worldPosition = transform_.Position();
    const float worldRotation = transform_.Rotation();
    const Vec2 worldScale = transform_.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    auto& from = SiblingList();
    const std::size_t index = SiblingIndex();
    auto self = std::move(from[index]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));

    parent_ = parent;
    if (parent != nullptr) {
        if (&parent->GetScene() != scene_) MoveToScene(parent->GetScene());
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }

    if (keepWorld) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        // The local scale is the world scale divided by the parent's: 2 under a parent scaled 4
        // becomes 0.5. A parent scale of 0 is replaced by 1 to avoid dividing by zero.
        const Vec2 parentScale = parent != nullptr ? parent->GetTransform().LossyScale() : Vec2{1, 1};
        const auto safe = [](float s) { return s == 0 ? 1.0f : s; };
        transform_.SetLocalScale({worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y)});
    }
    const bool isActive = ActiveInHierarchy();
    if (isActive != wasActive) PropagateActivation(isActive);
}

void GameObject::MoveToScene(Scene& scene) {
    // Changes the scene pointers of the subtree; moving the owning pointer between lists is left
    // to the caller.
    scene_ = &scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), *scene_));
    GameObject& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    return ref;
}

GameObject* GameObject::Find(std::string_view path) const {
    return FindAmong(children_, path);
}

GameObject* GameObject::FindAmong(const std::vector<std::unique_ptr<GameObject>>& objects,
                                  std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Siblings may share a name, so a failed search below one match goes on to the next. For "A/B"
    // with two objects named A, the second is tried when the first has no B.
    for (const auto& object : objects) {
        if (object->destroyRequested_ || object->name_ != head)
            continue;
        if (slash == std::string_view::npos)
            return object.get();
        if (GameObject* found = object->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void GameObject::Destroy() { GetRuntime().RequestDestroy(*this); }

}  // namespace engine
