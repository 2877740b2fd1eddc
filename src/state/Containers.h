#pragma once

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framekeep/data/PersistentData.h"
#include "state/content/ContentFwd.h"

// Observable values, all owned by GameData. Most run a refresh hook before each read, which copies the player record's
// value in through the setter: so reading a container can raise its event.

namespace Tumbo {

/// A count that tells its handlers when it changes.
class Container {
public:
    explicit Container(Action refresh = nullptr) : DbGetAction(std::move(refresh)) {}
    virtual ~Container() = default;

    int Value();
    virtual void SetValue(int value);
    /// Tells the handlers, and stores nothing.
    void DidModify(int value, int difference) const { OnModified(value, difference); }

    /// The new value, and the new less the old.
    Event<int, int> OnModified;

protected:
    int count = 0;

private:
    Action DbGetAction;
};

/// The lives counter. Its handlers hear every assignment, and its count stands still while lives are unlimited.
/// Its time stamps are Unix seconds, brought up to date by reading `Value`.
class TimedContainer : public Container {
public:
    using Container::Container;

    void SetValue(int value) override;

    bool Infinite() const { return GetInfiniteTimeLeft().count() > 0; }
    bool IsMax() const { return GetTimeBeforeNext().count() == 0; }
    std::chrono::seconds GetTimeBeforeNext() const;
    std::chrono::seconds GetInfiniteTimeLeft() const;

    void SetTimeForNextLife(int timestamp) { nextLifeTimeStamp = timestamp; }
    void SetInfinite(int timestamp) { infiniteTimeStamp = timestamp; }

    int maxCount = 150;

private:
    int nextLifeTimeStamp = 0;
    int infiniteTimeStamp = 0;
};

/// The world's areas. Its handlers are also told when the progression changes, so that the maps redraw.
class AreaContainer {
public:
    const AreaList& Value() const { return areas; }
    void SetValue(AreaList value);
    void PokeChange() const { OnModified(areas); }

    Event<const AreaList&> OnModified;

private:
    AreaList areas;
};

/// Any value. Its handlers hear every assignment, so with a hook they hear every read: a handler must use the value
/// that it is given, or it calls itself without end.
template <class T>
class GenericContainer {
public:
    explicit GenericContainer(Action refresh = nullptr) : OnGetAction(std::move(refresh)) {}

    T Value() {
        if (OnGetAction)
            OnGetAction();
        return Storage;
    }

    void SetValue(T value) {
        const T old = std::exchange(Storage, value);
        OnModified(value, old);
    }

    /// The new value, then the old.
    Event<const T&, const T&> OnModified;

private:
    T Storage{};
    Action OnGetAction;
};

/// A value kept in the preferences. Reading gives a copy: change it and write it back.
template <class T>
class GenericPersistentContainer {
public:
    GenericPersistentContainer(const std::string& name, T startValue)
        : StartValue(std::move(startValue)), Storage(name + ".Value", StartValue) {}

    T Value() const {
        try {
            return Storage.Value();
        } catch (const SerializationError& error) {
            Log::Error("The preference {} is unreadable and starts afresh: {}", Storage.key, error.what());
            return StartValue;
        }
    }

    void SetValue(const T& value) {
        const T old = Value();
        Storage.SetValue(value);
        OnModified(value, old);
    }

    /// The new value, then the old.
    Event<const T&, const T&> OnModified;
    const T StartValue;

private:
    PersistentData<T> Storage;
};

} // namespace Tumbo
