#pragma once

#include "engine/io/Preferences.h"
#include "framekeep/data/BinarySerializer.h"
#include "framekeep/data/ValueKinds.h"

#include <optional>
#include <string>

namespace Tumbo::inline Framekeep {

/// A typed value under one key of the preferences. It caches nothing, so it may be a plain constant static, and every
/// read of a list or a map gives a new copy. Texts, floats, integers and bools are one entry each; vectors and
/// coordinates are an entry for each component; anything else is the Base64 text of its serialisation.
template <class T>
class PersistentData {
public:
    PersistentData(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    T Value() const {
        if constexpr (kIsOneEntry) {
            return Read(key, defaultValue);
        } else if constexpr (Composite<T>) {
            T value = defaultValue;
            ForEachComponent(value, [this](const char* suffix, auto& part) { part = Read(key + suffix, part); });
            return value;
        } else {
            return ReadBinary(key);
        }
    }

    void SetValue(T value) const {
        if constexpr (kIsOneEntry)
            Write(key, value);
        else if constexpr (Composite<T>)
            ForEachComponent(value, [this](const char* suffix, auto part) { Write(key + suffix, part); });
        else
            WriteBinary(value, key);
    }

    /// Stores the default; the key stays.
    void Reset() const { SetValue(defaultValue); }

    /// An empty optional writes nothing.
    void WriteBinary(const T& value, const std::string& setKey) const {
        if constexpr (!kIsOptional)
            Write(setKey, Base64::Encode(Serialize(value)));
        else if (value)
            Write(setKey, Base64::Encode(Serialize(*value)));
    }

    /// Throws a SerializationError when the stored text is not a T.
    T ReadBinary(const std::string& setKey) const {
        const std::string text = Preferences::GetString(setKey);
        if (text.empty())
            return defaultValue;
        if constexpr (kIsOptional)
            return Deserialize<typename T::value_type>(Base64::Decode(text));
        else
            return Deserialize<T>(Base64::Decode(text));
    }

    std::string key;

private:
    static constexpr bool kIsOneEntry =
        std::same_as<T, std::string> || std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, bool>;
    static constexpr bool kIsOptional = requires(T value) { value.has_value(); };

    static std::string Read(const std::string& at, const std::string& absent) {
        return Preferences::GetString(at, absent);
    }
    static float Read(const std::string& at, float absent) { return Preferences::GetFloat(at, absent); }
    static int Read(const std::string& at, int absent) { return Preferences::GetInt(at, absent); }
    static bool Read(const std::string& at, bool absent) { return Preferences::GetInt(at, absent ? 1 : 0) == 1; }

    static void Write(const std::string& at, const std::string& value) { Preferences::SetString(at, value); }
    static void Write(const std::string& at, float value) { Preferences::SetFloat(at, value); }
    static void Write(const std::string& at, int value) { Preferences::SetInt(at, value); }
    static void Write(const std::string& at, bool value) { Preferences::SetInt(at, value ? 1 : 0); }

    T defaultValue;
};

} // namespace Tumbo::inline Framekeep
