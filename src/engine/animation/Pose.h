#pragma once

#include "engine/animation/Clip.h"

#include <deque>
#include <optional>

namespace Tumbo {

class RestPlacement;

// The properties that one animator has taken hold of, one number to a channel. The animator owns it.
class Pose {
public:
    // The channel of each of the clip's tracks, for Apply. Paths are followed from `root`.
    std::vector<std::size_t> Bind(const Clip& clip, Object& root);
    // Notes the present values as those from which to blend.
    void BeginBlend();
    // Shows the clip at a time, `weight` of the way from the noted values. What it does not animate goes back to rest.
    void Apply(const Clip& clip, const std::vector<std::size_t>& trackChannels, float time, float weight);
    void Release() { Apply(Clip(), {}, 0, 1); }

private:
    using Property = Clip::Property;

    struct Channel {
        Ref<Object> object;
        Ref<RestPlacement> rest;
        Property property;
        std::optional<float> wanted, shown, blendFrom; // none while at rest
    };

    static float* FieldOf(Object& object, Property property);
    static void Write(Channel& channel, float weight);

    std::deque<Channel> channels;
};

} // namespace Tumbo
