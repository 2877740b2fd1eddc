#pragma once

#include "engine/io/Files.h"
#include "engine/io/Http.h"

#include <fstream>
#include <memory>
#include <vector>

namespace Tumbo::Testing {

/// A game backend without threads, so that the test can fork. It accepts every upload, and writes it down as one line
/// of a file where it outlives the process.
class RecordingBackend : public HttpClient {
public:
    explicit RecordingBackend(Files::Path record) : record(std::move(record)) {}

    void Start(std::weak_ptr<HttpTransfer> transfer) override { waiting.push_back(std::move(transfer)); }
    bool IsReachable() override { return true; }

    void Poll() override {
        for (const auto& weak : std::exchange(waiting, {})) {
            const auto transfer = weak.lock();
            const bool isUpload = transfer && transfer->request.method == "POST";
            if (isUpload)
                std::ofstream(record, std::ios::app) << transfer->request.body + "\n";
            if (transfer)
                transfer->response = {.status = isUpload ? 200 : 500, .body = "[]"};
        }
    }

private:
    Files::Path record;
    std::vector<std::weak_ptr<HttpTransfer>> waiting;
};

} // namespace Tumbo::Testing
