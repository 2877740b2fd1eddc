#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/io/Http.h"

#include <map>
#include <string>

namespace Tumbo::Backend {

/// Fetches one address, on an object of its own that survives scene loads and removes itself shortly after the reply.
class Downloader : public Component {
public:
    static void AddInstance(const std::string& url, Downloader& instance);
    static bool HasInstance(const std::string& url) { return Instances->contains(url); }

    /// Only http and https are fetched; any other address fails.
    Routine Download(std::function<void(const HttpResponse&)> callback);
    Routine DelayedDelete();

    std::string Url;

protected:
    void OnCreate() override;

    /// The downloads in progress.
    static inline PerRun<std::map<std::string, Ref<Downloader>>> Instances;
};

} // namespace Tumbo::Backend
