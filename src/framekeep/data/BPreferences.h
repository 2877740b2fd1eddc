#pragma once

#include <map>
#include <string>

#include "engine/io/Json.h"
#include "framekeep/data/SimplerAES.h"
#include "framekeep/data/ValueKinds.h"
#include "framekeep/singletons/Singletons.h"

namespace Tumbo::inline Framekeep {

/// The framework's own key-value store, kept as one encrypted file in the data folder. Texts, integers and floats have
/// a table each, and reading an absent key stores its default. The file is written a little after the last change, and
/// at once when the game quits, loses focus, pauses or loads a scene.
class BPreferences : public SingletonCreate<BPreferences> {
public:
    struct BPreferencesData {
        std::map<std::string, std::string> prefString;
        std::map<std::string, int> prefInt;
        std::map<std::string, float> prefFloat;

        template <class Archive>
        void serialize(Archive& archive) {
            archive(prefString, prefInt, prefFloat);
        }
    };

    static constexpr float delayAfterChange = 5.f;

    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& newValue);
    static void SetInt(const std::string& key, int newValue);
    static void SetFloat(const std::string& key, float newValue);

    static bool GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
    static void SetBool(const std::string& key, bool newValue) { SetInt(key, newValue ? 1 : 0); }
    static Vec2 GetVector2(const std::string& key, Vec2 defaultValue) { return Get(key, defaultValue); }
    static void SetVector2(const std::string& key, Vec3 newValue) { Set(key, Vec2(newValue)); }
    static Vec3 GetVector3(const std::string& key, Vec3 defaultValue) { return Get(key, defaultValue); }
    static void SetVector3(const std::string& key, Vec3 newValue) { Set(key, newValue); }
    static Quaternion GetQuaternion(const std::string& key, Quaternion defaultValue) { return Get(key, defaultValue); }
    static void SetQuaternion(const std::string& key, Quaternion newValue) { Set(key, newValue); }
    static auto GetPos2D(const std::string& key, IntegerPair auto defaultValue) { return Get(key, defaultValue); }
    static void SetPos2D(const std::string& key, IntegerPair auto newValue) { Set(key, newValue); }

    template <class T>
    static T GetJsonObject(const std::string& key, const T& defaultValue) {
        return ParseJson(GetString(key, ToText(Json(defaultValue)))).value().template get<T>();
    }

    template <class T>
    static void SetJsonObject(const std::string& key, const T& newValue) {
        SetString(key, ToText(Json(newValue)));
    }

    /// Chooses among the operations above by the type.
    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        if constexpr (std::same_as<T, std::string>) {
            return GetString(key, defaultValue);
        } else if constexpr (std::same_as<T, float>) {
            return GetFloat(key, defaultValue);
        } else if constexpr (std::same_as<T, int>) {
            return GetInt(key, defaultValue);
        } else if constexpr (std::same_as<T, bool>) {
            return GetBool(key, defaultValue);
        } else if constexpr (Composite<T>) {
            ForEachComponent(defaultValue, [&](const char* suffix, auto& part) { part = Get(key + suffix, part); });
            return defaultValue;
        } else {
            return GetJsonObject(key, defaultValue);
        }
    }

    template <class T>
    static void Set(const std::string& key, T newValue) {
        if constexpr (std::same_as<T, std::string>)
            SetString(key, newValue);
        else if constexpr (std::same_as<T, float>)
            SetFloat(key, newValue);
        else if constexpr (std::same_as<T, int> || std::same_as<T, bool>)
            SetInt(key, newValue);
        else if constexpr (Composite<T>)
            ForEachComponent(newValue, [&](const char* suffix, auto part) { Set(key + suffix, part); });
        else
            SetJsonObject(key, newValue);
    }

    static void Initialize();
    static void QueueSave();
    /// Throws when the file cannot be written.
    static void Save();
    /// An unreadable file is set aside, and the tables start empty.
    static void Load();

    /// Both come from the settings, in Base64.
    static std::string Key();
    static std::string Vector();
    static const SimplerAES& Cipher();
    static BPreferencesData& Data();
    static std::filesystem::path Path();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { SaveNow(); }
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void SaveNow();
    static Routine DelayedSaveData(float delay);
};

/// A typed value under one key of the encrypted store.
template <class T>
class BPersistentData {
public:
    BPersistentData(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    T Value() const { return BPreferences::Get(key, defaultValue); }
    void SetValue(T value) const { BPreferences::Set(key, std::move(value)); }
    void Reset() const { SetValue(defaultValue); }

private:
    std::string key;
    T defaultValue;
};

class DataManager : public SingletonAsset<DataManager> {};

} // namespace Tumbo::inline Framekeep
