#pragma once

#include "engine/core/Component.h"

#include <any>
#include <memory>

namespace Tumbo::inline Framekeep {

template <class T>
struct RoutineResult {
    T Value{};
    bool Success = false;
};

/// A running routine whose result is the first T that it yields, such as a web request. The routine lives and dies
/// with its owner. Yield this to wait for the end, then read Result().
template <class T>
class RoutineWithData {
public:
    RoutineWithData(Component& owner, Routine target) {
        target.OnWaited([result = result](const std::any& yielded) {
            if (const T* value = std::any_cast<T>(&yielded); value && !result->Success)
                *result = {*value, true};
        });
        routine = owner.StartRoutine(std::move(target));
    }

    const RoutineResult<T>& Result() const { return *result; }
    const RoutineHandle& Handle() const { return routine; }
    bool IsDone() const { return routine.IsDone(); }

private:
    std::shared_ptr<RoutineResult<T>> result = std::make_shared<RoutineResult<T>>();
    RoutineHandle routine;
};

namespace ComponentRoutineExt {

template <class T>
RoutineWithData<T> StartRoutine(Component& owner, Routine target) {
    return {owner, std::move(target)};
}

} // namespace ComponentRoutineExt
} // namespace Tumbo::inline Framekeep
