#pragma once

#include "backend/VTBackend.h"
#include "engine/core/Object.h"
#include "support/TestApplication.h"
#include "support/standin/Content.h"

namespace Tumbo::Testing {

/// A running engine with a ready backend client on the given content, for fuzz targets and benchmarks.
struct OfflineClient : TestApplication {
    explicit OfflineClient(const Json& content) {
        Log::SetTerminalLevel(LogLevel::Missing);
        config.resourceRoots.insert(config.resourceRoots.begin(), folder.Path() / "resources");
        WriteBuiltInContent(content, config.resourceRoots.front());
        Start();
    }

    /// Starts the application again, on the same files.
    void Start() {
        Restart();
        client = Object::Create("Backend").Add<Backend::VTBackend>();
        client->StartBackend(nullptr);
        if (!RunUntil([this] { return client->isReady(); }))
            throw std::runtime_error("The backend client never became ready");
    }

    Ref<Backend::VTBackend> client;
};

} // namespace Tumbo::Testing
