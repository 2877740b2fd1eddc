#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Tumbo {

struct NextFrame {};
/// After this frame's late updates and layout, before destruction and drawing.
struct EndOfFrame {};
/// Game time: stands still while the time scale is 0.
struct Seconds {
    float count;
};
struct RealSeconds {
    float count;
};

/// A copyable handle of something that ends on a later frame: a routine, a request, a scene load.
template <class T>
concept Waitable = std::copy_constructible<T> && requires(const T& handle) {
    { handle.IsDone() } -> std::convertible_to<bool>;
};

/// A function that runs over several frames. `Component::StartRoutine` runs its first step at once.
///
///     Routine Door::Close(float delay) {          // parameters by value: the caller's frame will be gone
///         co_yield Seconds{delay};
///         auto swing = StartRoutine(Swing());     // name what you wait for
///         co_yield swing;
///         while (!latched) co_yield NextFrame{};
///     }
///
/// Do not write one as a lambda with captures: they die with the lambda, at the first yield.
/// g++ 12 destroys temporaries inside a suspending expression twice, which is why `co_await` and yielding an unnamed
/// handle do not compile.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        enum class Wait { Frame, FrameEnd, GameTime, RealTime, Handle };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(NextFrame) { return Begin(Wait::Frame); }
        std::suspend_always yield_value(EndOfFrame) { return Begin(Wait::FrameEnd); }
        std::suspend_always yield_value(Seconds seconds) { return Begin(Wait::GameTime, seconds.count); }
        std::suspend_always yield_value(RealSeconds seconds) { return Begin(Wait::RealTime, seconds.count); }
        template <Waitable T>
        std::suspend_always yield_value(T& handle) {
            awaited = handle;
            isDone = [](const std::any& held) -> bool { return std::any_cast<const T&>(held).IsDone(); };
            return Begin(Wait::Handle);
        }
        template <Waitable T>
        void yield_value(const T&&) = delete;
        template <class T>
        void await_transform(T&&) = delete;

        std::suspend_always Begin(Wait kind, float seconds = 0.f);

        Wait wait = Wait::Frame;
        std::int64_t waitFrame = 0;
        double dueTime = 0;
        std::any awaited;
        bool (*isDone)(const std::any&) = nullptr;
        std::function<void(const std::any&)> onWaited;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    /// Shows `observer` each handle that the routine has waited for, just before the routine goes on.
    void OnWaited(std::function<void(const std::any&)> observer) { frame.promise().onWaited = std::move(observer); }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

struct RunningRoutine;

/// Refers to a started routine without keeping it running. An empty handle counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Finished, failed or stopped.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    /// The routine takes no further step. Safe from inside it: the present step still runs to its next yield.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    std::weak_ptr<RunningRoutine> running;
};

} // namespace Tumbo
