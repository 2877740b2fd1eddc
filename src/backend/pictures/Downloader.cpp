/*
 * Runs one HTTP download per object and keeps a register of them by address. AddInstance must come
 * before Download, which reads the Url set there.
 */
#include "backend/pictures/Downloader.h"

#include "engine/core/Object.h"

namespace Tumbo::Backend {
namespace {

constexpr Seconds kWaitDelete{.2f};
constexpr float kTimeoutSeconds = 30;

} // namespace

void Downloader::AddInstance(const std::string& url, Downloader& instance) {
    (*Instances)[url] = instance;
    instance.Url = url;
}

void Downloader::OnCreate() {
    GetObject().KeepAcrossScenes();
}

Routine Downloader::Download(std::function<void(const HttpResponse&)> callback) {
    HttpRequest request{.url = Url, .timeoutSeconds = kTimeoutSeconds};
    auto call = Http::Send(std::move(request));
    co_yield call;
    if (callback)
        callback(call.Response());
    // The object stays registered for another 0.2 seconds, so HasInstance still finds a download
    // whose reply has just come.
    StartRoutine(DelayedDelete());
}

Routine Downloader::DelayedDelete() {
    co_yield kWaitDelete;
    Instances->erase(Url);
    GetObject().Destroy();
}

} // namespace Tumbo::Backend
