#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Tumbo {

/// The base of everything that a `Ref` can point at and that can own an event handler: objects, components, and any
/// plain class that wants the same protection.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    bool IsAlive() const { return *alive; }
    std::shared_ptr<const bool> AliveFlag() const { return alive; }

protected:
    ~Trackable() { MarkDead(); }
    void MarkDead() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsentReference(const std::type_info& pointerType);

/// A checked weak reference: false when empty and once its target is destroyed. Following a false one throws, which
/// the engine catches and logs. Keep a `Ref`, never a pointer, to anything that must be reached on a later frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? target->AliveFlag() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* found = Get();
        if (!found)
            ThrowAbsentReference(typeid(T*));
        return *found;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

template <std::derived_from<Trackable> T>
Ref(T&) -> Ref<T>;

/// Wraps a callback that may be called after its owner is gone, and then does nothing:
/// `Download(url, WhileAlive(this, [this](Picture p) { Show(p); }))`.
template <class Callback>
auto WhileAlive(const Trackable* owner, Callback callback) {
    return [alive = owner->AliveFlag(), callback = std::move(callback)](auto&&... arguments)
               -> decltype(void(std::declval<const Callback&>()(std::forward<decltype(arguments)>(arguments)...))) {
        if (*alive)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Tumbo
