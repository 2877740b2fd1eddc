/*
 * Keeps the preference tables in memory and writes them as one encrypted file per account name.
 * Every access goes through Data, which loads the file on first use; setters change a table and
 * queue a delayed save, while the engine's events save at once. Tables, cipher and flags live in
 * one Store shared by the static methods, and the singleton object serves to run the delay and
 * receive the events.
 */
#include "framekeep/data/BPreferences.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/io/Settings.h"
#include "framekeep/data/FileSaver.h"

namespace Tumbo::inline Framekeep {
namespace {

struct Store {
    std::optional<SimplerAES> cipher;
    BPreferences::BPreferencesData data;
    bool isInit = false;
    /// An unreadable file that could not be set aside is still not to be overwritten.
    bool mayWrite = true;
};

PerRun<Store> store;

// An entry already present wins over the default: after GetInt("a", 3) on an empty table,
// GetInt("a", 5) still returns 3. Only an insertion queues a save.
template <class T>
T GetOrStore(std::map<std::string, T>& table, const std::string& key, const T& defaultValue) {
    const auto [entry, wasAbsent] = table.try_emplace(key, defaultValue);
    if (wasAbsent)
        BPreferences::QueueSave();
    return entry->second;
}

std::string AccountName() {
    const char* user = std::getenv("USER");
    std::string name = user ? user : "";
    // The name becomes part of a file name, where a slash would point into another folder: "a/b"
    // gives gameData_a_b.dat.
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == '\\'; }, '_');
    return name;
}

} // namespace

std::string BPreferences::GetString(const std::string& key, const std::string& defaultValue) {
    return GetOrStore(Data().prefString, key, defaultValue);
}

int BPreferences::GetInt(const std::string& key, int defaultValue) {
    return GetOrStore(Data().prefInt, key, defaultValue);
}

float BPreferences::GetFloat(const std::string& key, float defaultValue) {
    return GetOrStore(Data().prefFloat, key, defaultValue);
}

void BPreferences::SetString(const std::string& key, const std::string& newValue) {
    Data().prefString[key] = newValue;
    QueueSave();
}

void BPreferences::SetInt(const std::string& key, int newValue) {
    Data().prefInt[key] = newValue;
    QueueSave();
}

void BPreferences::SetFloat(const std::string& key, float newValue) {
    Data().prefFloat[key] = newValue;
    QueueSave();
}

void BPreferences::Initialize() {
    Cipher();
    Data();
}

void BPreferences::QueueSave() {
    // Restarts the wait, so changes at 0 and 3 seconds lead to one write at 8.
    Instance()->StopAllRoutines();
    Instance()->StartRoutine(DelayedSaveData(delayAfterChange));
}

Routine BPreferences::DelayedSaveData(float delay) {
    co_yield Seconds{delay};
    // Not SaveNow, which would stop the very routine that is running here.
    Save();
}

void BPreferences::Save() {
    // Has to come before the test of mayWrite, since a first load may clear that flag.
    const BPreferencesData& data = Data();
    if (store->mayWrite)
        FileSaver::Encrypt(Cipher(), Path(), data);
}

void BPreferences::Load() {
    // Set before Instance, because creating the object runs OnCreate, which comes back to Data and
    // would otherwise load again.
    store->isInit = true;
    Instance();
    store->data = {};
    // Outside the attempt below: a bad key in the settings says nothing about the file.
    const SimplerAES& cipher = Cipher();
    if (!Files::Exists(Path()))
        return;
    try {
        store->data = FileSaver::Decrypt<BPreferencesData>(cipher, Path());
    } catch (const std::exception&) {
        // Decryption failures and bytes of another type both end here. If the file can't be moved
        // away, Save skips writing and changes last only for the run.
        store->mayWrite = Files::SetAside(Path());
    }
}

std::string BPreferences::Key() {
    return Base64::Decode(Settings::Text("encryptedStore.key"));
}

std::string BPreferences::Vector() {
    return Base64::Decode(Settings::Text("encryptedStore.vector"));
}

const SimplerAES& BPreferences::Cipher() {
    return store->cipher ? *store->cipher : store->cipher.emplace(Key(), Vector());
}

BPreferences::BPreferencesData& BPreferences::Data() {
    if (!store->isInit)
        Load();
    return store->data;
}

std::filesystem::path BPreferences::Path() {
    return Application::DataFolder() / fmt::format("gameData_{}.dat", AccountName());
}

void BPreferences::OnCreate() {
    SingletonCreate::OnCreate();
    Initialize();
}

void BPreferences::OnEnable() {
    // Save may throw, hence the wrapper. Registering under this lets OnDisable remove the
    // listener.
    Scenes::Loaded().Add(this, [this](int) { CatchFaults("BPreferences", [this] { SaveNow(); }); });
}

void BPreferences::OnDisable() {
    Scenes::Loaded().RemoveAll(this);
}

void BPreferences::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveNow();
}

void BPreferences::OnApplicationPause(bool paused) {
    if (paused)
        SaveNow();
}

void BPreferences::SaveNow() {
    // The write below covers whatever a pending delayed save would have written.
    StopAllRoutines();
    Save();
}

} // namespace Tumbo::inline Framekeep
