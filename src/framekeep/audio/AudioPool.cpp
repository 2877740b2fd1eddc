/*
 * Creates sound sources as deactivated children of one parent and gives each a callback that hands
 * it back for as long as this pool is alive.
 */
#include "framekeep/audio/AudioPool.h"

namespace Tumbo::inline Framekeep {

AudioPool::AudioPool(Object& inactiveParent, int startCount, int maxCount, bool forceGetObject)
    : ObjectPoolBase(maxCount, forceGetObject), inactiveParent(inactiveParent) {
    Fill(startCount);
}

Ref<AudioSourceController> AudioPool::CreateNewObject() {
    auto& source = inactiveParent->AddChild("AudioPoolObject").SetActive(false).Add<AudioSourceController>();
    source.Initialize(WhileAlive(this, [this](AudioSourceController& returned) { ReturnObject(returned); }));
    return source;
}

void AudioPool::ReturnObjectToPool(AudioSourceController& source) {
    source.GetObject().SetActive(false).SetParent(inactiveParent.Get());
}

void AudioPool::DeleteAllObjects() {
    // A source can have been destroyed along with its object before this runs, so each reference
    // is tested first.
    for (const auto& source : pool)
        if (source)
            source->GetObject().Destroy();
    ObjectPoolBase::DeleteAllObjects();
}

} // namespace Tumbo::inline Framekeep
