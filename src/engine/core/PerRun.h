#pragma once

#include <memory>
#include <utility>

namespace Tumbo {

/// The part of `PerRun` that does not depend on the value's type.
class PerRunBase {
public:
    /// Destroys every value, the latest made first. The application does this when it ends.
    static void ResetAll();

protected:
    constexpr PerRunBase() = default;
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;

    PerRunBase* madeBefore = nullptr;
};

/// A static variable that lasts for one run of the application: made on first use, destroyed when the application
/// ends. With these in place of plain statics, a test can start the game twice in one process.
///
///     static inline PerRun<int> count;                          ++*count;
///     static inline PerRun<int> lives{[] { return 5; }};
template <class T>
class PerRun final : PerRunBase {
public:
    constexpr PerRun() : make([](const PerRun&) { return new T(); }) {}
    constexpr explicit PerRun(T (*initial)())
        : make([](const PerRun& self) { return new T(self.initial()); }), initial(initial) {}
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!value) {
            value = make(*this);
            Enlist();
        }
        return *value;
    }
    T* operator->() { return &**this; }

    PerRun& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }

private:
    void Reset() override { delete std::exchange(value, nullptr); }

    T* (*make)(const PerRun&);
    T (*initial)() = nullptr;
    // Not a smart pointer: a variable with no destructor cannot be caught out by the order in which statics die.
    T* value = nullptr;
};

} // namespace Tumbo
