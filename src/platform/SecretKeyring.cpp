/*
 * Finds, stores and erases secrets by name through libsecret's blocking calls, so a caller waits
 * while the keyring answers. Each method gives its call a CallError, which logs and frees any
 * error on return; the caller itself sees a failure as no secret or false, and after an erase not
 * at all.
 */
#include "platform/SecretKeyring.h"

#include <libsecret/secret.h>

#include "engine/core/Log.h"

namespace Tumbo::Platform {
namespace {

constexpr char kNameAttribute[] = "name";
const SecretSchema kSchema = {
    "game.tumbo.Secret", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Receives the error of one call. A machine without a keyring is nothing unusual, so it is logged as information.
struct CallError {
    CallError() = default;
    // A copy would free the same error twice.
    CallError(const CallError&) = delete;
    CallError& operator=(const CallError&) = delete;
    ~CallError() {
        if (error)
            Log::Info("The keyring does not answer: {}", error->message);
        g_clear_error(&error);
    }

    GError* error = nullptr;
};

class SecretKeyring final : public Keyring {
public:
    std::optional<std::string> Find(const std::string& name) override {
        CallError call;
        const std::unique_ptr<gchar, void (*)(gchar*)> secret(
            secret_password_lookup_sync(&kSchema, nullptr, &call.error, kNameAttribute, name.c_str(), nullptr),
            secret_password_free);
        // Null means either no such entry or a failed call; only the second leaves an error to
        // log.
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    bool Store(const std::string& name, const std::string& label, const std::string& secret) override {
        CallError call;
        // Storing under a name already present replaces its secret. The last null ends the
        // attribute list.
        return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                          &call.error, kNameAttribute, name.c_str(), nullptr);
    }

    void Erase(const std::string& name) override {
        CallError call;
        secret_password_clear_sync(&kSchema, nullptr, &call.error, kNameAttribute, name.c_str(), nullptr);
    }
};

} // namespace

std::shared_ptr<Keyring> MakeSecretKeyring() {
    return std::make_shared<SecretKeyring>();
}

} // namespace Tumbo::Platform
