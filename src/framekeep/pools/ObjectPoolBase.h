#pragma once

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Tumbo::inline Framekeep {

/// A pool of components that remembers when each was handed out, may have a greatest size, and may take over the one
/// handed out longest ago. A subclass says how one is made, what "in use" means, and what handing out and taking back
/// do. The scene owns the objects; one that has been destroyed leaves the pool.
template <class T>
class ObjectPoolBase {
public:
    using Initializer = std::function<void(T&)>;

    virtual ~ObjectPoolBase() = default;
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    /// None when the pool is full and does not force. `initializeBeforeSetActive` replaces the hand-out step.
    virtual Ref<T> GetObject(const Initializer& initializeBeforeSetActive = {}) {
        ForgetDestroyed();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (!IsObjectInUse(*pool[i]))
                return HandOut(i, initializeBeforeSetActive);

        if (forceGetObject && !pool.empty())
            return pool[static_cast<std::size_t>(std::ranges::min_element(poolUseTime) - poolUseTime.begin())];
        if ((maxCount > 0 && Count() >= maxCount) || !Grow())
            return nullptr;
        return HandOut(pool.size() - 1, initializeBeforeSetActive);
    }

    virtual void ReturnObject(T& object) { ReturnObjectToPool(object); }

    /// A subclass that owns the objects destroys them first.
    virtual void DeleteAllObjects() {
        pool.clear();
        poolUseTime.clear();
    }

    int Count() const { return static_cast<int>(pool.size()); }

protected:
    /// A `maxCount` of 0 or less is no limit.
    ObjectPoolBase(int maxCount, bool forceGetObject) : forceGetObject(forceGetObject), maxCount(maxCount) {}

    /// The subclass's constructor ends with this: the base's could not yet reach the overrides.
    void Fill(int startCount) {
        for (int i = 0; i < startCount; ++i)
            if (Grow())
                ReturnObject(*pool.back());
    }

    virtual Ref<T> CreateNewObject() = 0;
    virtual bool IsObjectInUse(T& object) = 0;
    virtual void GetObjectFromPool(T& object) = 0;
    virtual void ReturnObjectToPool(T& object) = 0;

    bool forceGetObject;
    int maxCount;
    std::vector<Ref<T>> pool;
    std::vector<float> poolUseTime; // parallel to `pool`

private:
    bool Grow() {
        const Ref<T> made = CreateNewObject();
        if (made) {
            pool.push_back(made);
            poolUseTime.push_back(Time::Now());
        }
        return static_cast<bool>(made);
    }

    Ref<T> HandOut(std::size_t index, const Initializer& initialize) {
        const Ref<T> object = pool[index];
        poolUseTime[index] = Time::Now();
        if (initialize)
            initialize(*object);
        else
            GetObjectFromPool(*object);
        return object;
    }

    void ForgetDestroyed() {
        for (auto i = std::ssize(pool); i-- > 0;)
            if (!pool[static_cast<std::size_t>(i)]) {
                pool.erase(pool.begin() + i);
                poolUseTime.erase(poolUseTime.begin() + i);
            }
    }
};

namespace Management {

/// The ready-made pool of a template's component. One is in use while its object is active.
template <class T>
class ObjectPool final : public ObjectPoolBase<T> {
public:
    ObjectPool(Template build, Object& inactiveParent, int startCount, int maxCount, bool forceGetObject = false)
        : ObjectPoolBase<T>(maxCount, forceGetObject), build(std::move(build)), inactiveParent(inactiveParent) {
        this->Fill(startCount);
    }

    void DeleteAllObjects() override {
        for (const Ref<T>& component : this->pool)
            if (component)
                component->GetObject().Destroy();
        ObjectPoolBase<T>::DeleteAllObjects();
    }

private:
    Ref<T> CreateNewObject() override {
        T* component = Object::Build("Pooled", build).template Get<T>();
        if (component)
            ReturnObjectToPool(*component);
        return component;
    }
    bool IsObjectInUse(T& component) override { return component.GetObject().IsActiveSelf(); }
    void GetObjectFromPool(T& component) override { component.GetObject().SetActive(true); }
    void ReturnObjectToPool(T& component) override {
        component.GetObject().SetParent(inactiveParent.Get());
        component.GetObject().SetActive(false);
    }

    Template build;
    Ref<Object> inactiveParent;
};

} // namespace Management
} // namespace Tumbo::inline Framekeep
