#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The engine's own services (scheduler, prefs, assets, platform), one per type,
// owned for the life of the runtime. The dependency-injection container falls
// back to it, so game code receives them by injection like anything else.
// Services go in reverse order of registration, so a service may use in its
// destructor what was registered before it.
class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;
    ~ServiceRegistry() {
        services_.clear();
        while (!order_.empty()) order_.pop_back();
    }

    template <class T>
    T& Add(std::shared_ptr<T> service) {
        T& ref = *service;
        services_[std::type_index(typeid(T))] = service;
        order_.push_back(std::move(service));
        return ref;
    }
    template <class T>
    T* TryGet() const {
        const auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& Get() const {
        T* service = TryGet<T>();
        if (service == nullptr) throw std::logic_error("engine service not registered");
        return *service;
    }
    std::shared_ptr<void> TryGetShared(std::type_index type) const {
        const auto it = services_.find(type);
        return it == services_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> order_;  // owners, in registration order
};

}  // namespace engine
