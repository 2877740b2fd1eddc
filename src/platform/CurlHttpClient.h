#pragma once

#include <filesystem>
#include <memory>

#include "engine/io/Http.h"

namespace Tumbo::Platform {

/// Certificates are always verified: against the system's authorities, or against `trustedCertificates` if given.
std::shared_ptr<HttpClient> MakeCurlHttpClient(std::filesystem::path trustedCertificates = {});

} // namespace Tumbo::Platform
