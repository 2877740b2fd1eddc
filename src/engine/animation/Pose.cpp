#include "engine/animation/Pose.h"

#include "engine/core/Log.h"
#include "engine/graphics/Tint.h"

#include <array>

namespace Tumbo {

// What an animated object's properties are when nothing animates them. It sits on that object, so that all the
// animators that reach it agree, and none takes another's passing value for the object's own.
class RestPlacement : public Component {
public:
    struct Value {
        float rest = 0;
        std::optional<float> written;
    };
    std::array<Value, 10> values;
};

namespace {

constexpr std::size_t kNoChannel = ~std::size_t{0};
// Re-parenting rounds a placement by less than this, and must not count as moving the object.
constexpr float kRoundingError = 2e-4F;

} // namespace

std::vector<std::size_t> Pose::Bind(const Clip& clip, Object& root) {
    std::vector<std::size_t> bound;
    for (const Clip::Track& track : clip.tracks) {
        const ClipTarget& target = track.target;
        Object* object = !target.byPath ? target.object.Get() : target.path.empty() ? &root : root.Find(target.path);
        if (!object && target.byPath)
            Log::Missing("A clip of '{}' animates '{}', which does not exist", root.Path(), target.path);
        if (object == &root && track.property == Property::Active) {
            Log::Error("A clip of '{}' cannot show or hide the animator's own object", root.Path());
            object = nullptr;
        }
        if (!object || track.property == Property::Custom) {
            bound.push_back(kNoChannel);
            continue;
        }
        const auto found = std::ranges::find_if(channels, [&](const Channel& channel) {
            return channel.object.Get() == object && channel.property == track.property;
        });
        bound.push_back(found - channels.begin());
        if (found == channels.end())
            channels.push_back({object, object->GetOrAdd<RestPlacement>(), track.property});
    }
    return bound;
}

void Pose::BeginBlend() {
    for (Channel& channel : channels)
        channel.blendFrom = channel.shown;
}

void Pose::Apply(const Clip& clip, const std::vector<std::size_t>& trackChannels, float time, float weight) {
    for (Channel& channel : channels)
        channel.wanted.reset();
    for (std::size_t i = 0; i < trackChannels.size(); ++i) {
        const Clip::Track& track = clip.tracks[i];
        if (track.apply)
            track.apply(track.At(time));
        else if (trackChannels[i] != kNoChannel)
            channels[trackChannels[i]].wanted = track.At(time);
    }
    // By index: activating an object runs hooks, which may start another clip.
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (Channel& channel = channels[i]; (channel.wanted || channel.shown) && channel.rest)
            Write(channel, channel.property == Property::Active ? 1 : weight);
}

float* Pose::FieldOf(Object& object, Property property) {
    switch (property) {
    case Property::X: return &object.position.x;
    case Property::Y: return &object.position.y;
    case Property::Rotation: return &object.rotation;
    case Property::ScaleX: return &object.scale.x;
    case Property::ScaleY: return &object.scale.y;
    case Property::Red: return &object.GetOrAdd<Tint>().color.r;
    case Property::Green: return &object.GetOrAdd<Tint>().color.g;
    case Property::Blue: return &object.GetOrAdd<Tint>().color.b;
    case Property::Alpha: return &object.GetOrAdd<Tint>().color.a;
    default: return nullptr;
    }
}

void Pose::Write(Channel& channel, float weight) {
    Object& object = *channel.object;
    const Property property = channel.property;
    float* field = FieldOf(object, property);
    const float present = field ? *field : object.IsActiveSelf() ? 1 : 0;

    // A value that no animator wrote was set by the game, and is the new rest.
    auto& [rest, written] = channel.rest->values.at(static_cast<std::size_t>(property));
    if (!written || std::abs(present - *written) > kRoundingError)
        rest = present;

    const bool adds = property <= Property::Rotation;
    const bool multiplies = property == Property::ScaleX || property == Property::ScaleY;
    const float neutral = adds ? 0 : multiplies ? 1 : rest;
    const float value = std::lerp(channel.blendFrom.value_or(neutral), channel.wanted.value_or(neutral), weight);
    channel.shown = channel.wanted || weight < 1 ? std::optional(value) : std::nullopt;

    written = adds ? rest + value : multiplies ? rest * value : value;
    if (field)
        *field = *written;
    else
        object.SetActive(value > 0);
}

} // namespace Tumbo
