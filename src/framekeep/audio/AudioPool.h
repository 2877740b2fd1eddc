#pragma once

#include "framekeep/audio/AudioSourceController.h"
#include "framekeep/pools/ObjectPoolBase.h"

namespace Tumbo::inline Framekeep {

/// A pool of sound sources. A free one waits, deactivated, under `inactiveParent`.
class AudioPool final : public ObjectPoolBase<AudioSourceController>, public Trackable {
public:
    static constexpr int kNoLimit = -1;

    AudioPool(Object& inactiveParent, int startCount, int maxCount, bool forceGetObject);

    /// Destroys the sources, also those that are playing.
    void DeleteAllObjects() override;

private:
    Ref<AudioSourceController> CreateNewObject() override;
    bool IsObjectInUse(AudioSourceController& source) override { return source.GetObject().IsActiveSelf(); }
    void GetObjectFromPool(AudioSourceController& source) override { source.GetObject().SetActive(true); }
    void ReturnObjectToPool(AudioSourceController& source) override;

    Ref<Object> inactiveParent;
};

} // namespace Tumbo::inline Framekeep
