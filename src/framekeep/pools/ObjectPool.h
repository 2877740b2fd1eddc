#pragma once

#include "engine/core/Object.h"
#include "framekeep/utilities/TypeNames.h"

#include <vector>

namespace Tumbo::inline Framekeep {

/// A growing pool of a template's component, in which one is free while it is disabled. The pool switches nothing:
/// the template leaves the component disabled, the caller enables it, and the effect disables itself when it is done.
/// The parent owns the objects.
template <class T>
class ObjectPool {
public:
    ObjectPool(Template templateObject, int count, Ref<Object> parent, bool allowExtending = true)
        : templateObject(std::move(templateObject)), poolCount(count), allowExtendPool(allowExtending),
          parent(std::move(parent)) {
        FillPool();
    }

    void FillPool() {
        while (std::ssize(pool) < poolCount)
            pool.push_back(CreateTemplateObject());
    }

    Ref<T> CreateTemplateObject() {
        return Object::Build(ClassName(typeid(T)), templateObject, parent.Get()).template Get<T>();
    }

    /// Grows whenever all are busy, whatever `allowExtendPool` says, so that callers need not expect none.
    Ref<T> GetObject() {
        for (const Ref<T>& component : pool)
            if (component && !component->IsEnabled())
                return component;
        return pool.emplace_back(CreateTemplateObject());
    }

    Template templateObject;
    int poolCount;
    bool allowExtendPool;
    Ref<Object> parent;
    std::vector<Ref<T>> pool;
};

} // namespace Tumbo::inline Framekeep
