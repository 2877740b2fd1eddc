#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Tumbo {

using Action = std::function<void()>;

/// Names one registration of a lambda, so that it can be removed.
enum class HandlerId : std::uint64_t { None };

/// A list of handlers, called in the order added. Raising calls a snapshot, so handlers may add, remove and even
/// destroy the event meanwhile. A handler added twice is called twice; removing takes out its latest registration.
/// A handler with an owner is dropped once the owner is destroyed.
///
///     changed.Add(this, &Bar::Redraw);            changed.Remove(this, &Bar::Redraw);
///     changed.Add(this, [this](int n) { ... });   changed.RemoveAll(this);
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// For handlers that capture nothing that can die, or that are removed by their identifier.
    HandlerId Add(Callback callback) { return Register(nullptr, std::move(callback), {}); }
    HandlerId Add(const Trackable* owner, Callback callback) { return Register(owner, std::move(callback), {}); }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    HandlerId Add(Owner* owner, Method method) {
        return Register(
            owner, [owner, method](Args... arguments) { (owner->*method)(std::forward<Args>(arguments)...); }, method);
    }

    void Remove(HandlerId id) {
        RemoveLatest([id](const Handler& handler) { return handler.id == id; });
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Trackable* owner, Method method) {
        RemoveLatest([&](const Handler& handler) {
            const auto* added = std::any_cast<Method>(&handler.method);
            return handler.owner == owner && added && *added == method;
        });
    }

    template <class Function>
        requires std::is_function_v<Function>
    void Remove(Function* function) {
        RemoveLatest([function](const Handler& handler) {
            const auto* added = handler.callback.template target<Function*>();
            return added && *added == function;
        });
    }

    void RemoveAll(const Trackable* owner) {
        std::erase_if(handlers, [owner](const auto& handler) { return handler->owner == owner; });
    }

    void Clear() { handlers.clear(); }

    bool HasHandlers() const {
        for (const auto& handler : handlers)
            if (handler->IsLive())
                return true;
        return false;
    }

    void operator()(Args... arguments) const {
        if (handlers.empty())
            return;
        const auto snapshot = handlers;
        for (const auto& handler : snapshot)
            if (handler->IsLive())
                handler->callback(arguments...);
    }

private:
    struct Handler {
        HandlerId id;
        const Trackable* owner;
        std::shared_ptr<const bool> ownerAlive;
        Callback callback;
        std::any method;

        bool IsLive() const { return !ownerAlive || *ownerAlive; }
    };

    HandlerId Register(const Trackable* owner, Callback callback, std::any method) {
        if (!callback)
            return HandlerId::None;
        std::erase_if(handlers, [](const auto& handler) { return !handler->IsLive(); });
        const HandlerId id{++lastId};
        handlers.push_back(std::make_shared<const Handler>(
            Handler{id, owner, owner ? owner->AliveFlag() : nullptr, std::move(callback), std::move(method)}));
        return id;
    }

    template <class Predicate>
    void RemoveLatest(Predicate matches) {
        for (auto i = handlers.size(); i-- > 0;)
            if (matches(*handlers[i])) {
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }

    std::vector<std::shared_ptr<const Handler>> handlers;
    std::uint64_t lastId = 0;
};

} // namespace Tumbo
