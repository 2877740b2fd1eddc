#pragma once

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Templates.h"
#include "framekeep/utilities/TypeNames.h"

#include <memory>
#include <mutex>
#include <string>

// The bases through which a manager has its one instance. They differ in where the instance comes from, whether it
// outlives its scene, and what becomes of a second one. A subclass that overrides OnCreate or OnDestroy calls the base
// first. Instance() is false when there is none, and following it then throws.

namespace Tumbo::inline Framekeep {

/// What the five component bases share: the cached instance, which counts as absent once it is destroyed.
template <class T>
class SingletonSlot : public Component {
public:
    static constexpr bool Verbose() { return kDevelopmentBuild; }
    /// Never searches or creates.
    static bool HasInstance() { return static_cast<bool>(*instance); }

protected:
    static constexpr std::string_view kErrorMessage = "More than 1 singleton exists: ";

    static std::string FullName() { return DottedTypeName(typeid(T)); }
    static std::string ShortName() { return ClassName(typeid(T)); }
    static std::string TemplatePath() { return "Singletons/" + ShortName(); }

    /// Registers the template that the instance is made from; by default an object with nothing but a T.
    static void RegisterTemplate(Template build) { Templates::Register(TemplatePath(), std::move(build)); }
    static void RegisterTemplate() {
        RegisterTemplate([](Object& object) { object.Add<T>(); });
    }

    /// Caches the first active T and destroys the objects of any others. False when there is none.
    static bool AdoptPlaced(const std::string& nameInError) {
        const auto placed = Object::FindAll<T>();
        if (placed.empty())
            return false;
        instance = placed.front();
        for (T* other : placed)
            if (other != placed.front())
                other->GetObject().Destroy();
        if (placed.size() > 1)
            Log::Error("{}{}", kErrorMessage, nameInError);
        return true;
    }

    static void InstantiateTemplate() {
        if (const Template* build = Templates::Find(TemplatePath()))
            instance = Object::Build(ShortName(), *build).template Get<T>();
    }

    /// Becomes the instance, or destroys its own object because there is one already.
    bool Claim() {
        if (IsSecond()) {
            Log::Error("{}{}", kErrorMessage, FullName());
            GetObject().Destroy();
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

    bool IsSecond() const { return *instance && instance->Get() != this; }

    static inline PerRun<Ref<T>> instance;
};

/// Found in the scene, or else made on a new object. Kept across scenes.
template <class T>
class SingletonCreate : public SingletonSlot<T> {
    using Slot = SingletonSlot<T>;

public:
    static Ref<T> Instance() {
        if (!Slot::HasInstance() && !Slot::AdoptPlaced(Slot::FullName())) {
            Log::Debug("SingletonCreate: Create {}", Slot::ShortName());
            Slot::instance = Object::Create(Slot::ShortName()).template Add<T>();
        }
        return *Slot::instance;
    }

protected:
    void OnCreate() override {
        if (this->Claim())
            this->GetObject().KeepAcrossScenes();
    }
};

/// Found in the scene, or else made from the template "Singletons/CLASS". Kept across scenes.
template <class T>
class SingletonLoad : public SingletonSlot<T> {
    using Slot = SingletonSlot<T>;

public:
    using Slot::RegisterTemplate;

    static Ref<T> Instance() {
        if (!Slot::HasInstance() && !Slot::AdoptPlaced(Slot::ShortName())) {
            Log::Debug("SingletonLoad: Load {}", Slot::TemplatePath());
            Slot::InstantiateTemplate();
            if (!Slot::HasInstance())
                Log::Missing("Could not load singleton from {}", Slot::TemplatePath());
        }
        return *Slot::instance;
    }

protected:
    void OnCreate() override {
        if (this->Claim())
            this->GetObject().KeepAcrossScenes();
    }
};

/// Placed in a scene, and gone with it. Never created on demand.
template <class T>
class SingletonScene : public SingletonSlot<T> {
    using Slot = SingletonSlot<T>;

public:
    static Ref<T> Instance() {
        const Ref<T> found = Find();
        if (!found)
            Log::Error("Could not find singleton of type: {}", Slot::FullName());
        return found;
    }

    /// For callers to whom a scene without one is no error.
    static Ref<T> Find() {
        if (!Slot::HasInstance() && Slot::AdoptPlaced(Slot::FullName()))
            Log::Debug("SingletonScene: Found {} in the scene", Slot::FullName());
        return *Slot::instance;
    }

protected:
    void OnCreate() override { this->Claim(); }
};

/// Found in the scene, or else made on a new object. Gone with its scene.
template <class T>
class Singleton : public SingletonSlot<T> {
    using Slot = SingletonSlot<T>;

public:
    static Ref<T> Instance() {
        const std::scoped_lock held(lock);
        if (Slot::HasInstance())
            return *Slot::instance;

        const auto placed = Object::FindAll<T>();
        if (placed.size() > 1)
            Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it. _instance: {}",
                       placed.front()->GetObject().name);
        Slot::instance =
            placed.empty() ? &Object::Create("(singleton) " + Slot::FullName()).template Add<T>() : placed.front();
        return *Slot::instance;
    }

protected:
    /// Destroys its own object at once, and answers true, when another is the instance.
    bool CheckSingleton() {
        if (!this->IsSecond())
            return false;
        this->GetObject().DestroyNow();
        return true;
    }

private:
    // Recursive, because the hooks of an instance in the making may ask for it.
    static inline std::recursive_mutex lock;
};

/// Found in the scene, or else made from the template "Singletons/CLASS". Kept across scenes, and not made again once
/// it has been destroyed.
template <class T>
class SingletonPersistent : public SingletonSlot<T> {
    using Slot = SingletonSlot<T>;

public:
    using Slot::RegisterTemplate;

    static Ref<T> Instance() {
        if (*applicationIsQuitting) {
            Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                         "returning null.",
                         Slot::FullName());
            return nullptr;
        }
        const std::scoped_lock held(lock);
        if (!Slot::HasInstance())
            FindOrLoad();
        return *Slot::instance;
    }

protected:
    /// True when this is not the instance. If another already was, its own object is destroyed at once.
    bool CheckSingleton() {
        if (this->IsSecond()) {
            this->GetObject().DestroyNow();
            return true;
        }
        if (Instance().Get() == this)
            return false;
        Log::Error("Instance != this??");
        return true;
    }

    void OnDestroy() override {
        if (Slot::instance->Get() == this)
            applicationIsQuitting = true;
    }

private:
    static void FindOrLoad() {
        Slot::instance = Object::FindFirst<T>();
        if (!Slot::HasInstance()) {
            Log::Debug("TYPE: {}", Slot::FullName());
            Slot::InstantiateTemplate();
        }
        if (Slot::HasInstance())
            (*Slot::instance)->GetObject().KeepAcrossScenes();
        else
            Log::Warning("[Singleton] There is no template for '{}' at {}", Slot::FullName(), Slot::TemplatePath());
    }

    // Recursive, because the hooks of an instance in the making may ask for it.
    static inline std::recursive_mutex lock;
    static inline PerRun<bool> applicationIsQuitting;
};

/// A data asset, loaded on first use and kept for the run. A T that is read from the resources has a
/// `static std::unique_ptr<T> LoadAsset()`, which gives null when it is missing; any other T is its default value.
template <class T>
class SingletonAsset : public Trackable {
public:
    static constexpr bool Verbose() { return kDevelopmentBuild; }

    static Ref<T> Instance() {
        if (!*instance) {
            Log::Debug("SingletonAsset: Load {}", ClassName(typeid(T)));
            if constexpr (requires { T::LoadAsset(); })
                instance = T::LoadAsset();
            else
                instance = std::make_unique<T>();
            if (!*instance)
                Log::Missing("Could not find singleton asset {}", ClassName(typeid(T)));
        }
        return instance->get();
    }

private:
    static inline PerRun<std::unique_ptr<T>> instance;
};

} // namespace Tumbo::inline Framekeep
