/*
 * Sends the backend's GET and JSON POST requests and reports the outcome through a callback whose
 * first argument is true on failure. The routine forms can be waited for, while HttpGet and
 * HttpPostJSON start the same routines and return. Both kinds end in Exchange, which adds the
 * timeout, the token and the install ID.
 */
#include "backend/VTBackend.h"
#include "backend/VTSettings.h"
#include "backend/VTToken.h"

namespace Tumbo::Backend {
namespace {

Routine Exchange(HttpRequest request, VTBackend::HttpCallback callback) {
    request.timeoutSeconds = VTSettings::vtNetworkTimeout;
    // A token that fails the check is left out, and the request still goes, without an
    // Authorization header.
    if (const auto token = VTSettings::vtAuthToken(); VTToken::isGoodToken(token))
        request.headers.emplace_back("Authorization", "Bearer " + *token);
    if (const std::string installId = VTSettings::vtInstallID().value_or(""); !installId.empty())
        request.headers.emplace_back("X-VT-Install-ID", installId);

    auto call = Http::Send(std::move(request));
    co_yield call;

    const HttpResponse& response = call.Response();
    // Without a reply, a GET reports status 0, while other methods pass on the response's own
    // status.
    if (response.IsNetworkError())
        callback(true, call.Request().method == "GET" ? 0 : response.status, "ERROR: " + response.error);
    else if (!response.IsOk())
        callback(true, response.status, "ERROR: HTTP=" + std::to_string(response.status));
    else
        callback(false, response.status, response.body);
}

} // namespace

Routine VTBackend::RoutineHttpGet(std::string url, HttpCallback callback) {
    return Exchange({.url = std::move(url)}, std::move(callback));
}

Routine VTBackend::RoutineHttpPostJSON(std::string url, std::string jsonStr, HttpCallback callback, Headers headers) {
    // Goes in front of the headers that the caller gave, which keep their order.
    headers.emplace(headers.begin(), "Content-Type", "application/json");
    return Exchange(
        {.method = "POST", .url = std::move(url), .headers = std::move(headers), .body = std::move(jsonStr)},
        std::move(callback));
}

void VTBackend::HttpGet(std::string url, HttpCallback callback) {
    StartRoutine(RoutineHttpGet(std::move(url), std::move(callback)));
}

void VTBackend::HttpPostJSON(std::string url, std::string jsonStr, HttpCallback callback, Headers headers) {
    StartRoutine(RoutineHttpPostJSON(std::move(url), std::move(jsonStr), std::move(callback), std::move(headers)));
}

} // namespace Tumbo::Backend
