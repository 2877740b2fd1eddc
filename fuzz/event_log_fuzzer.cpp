// The event log is torn by crashes and damaged by disks: whatever a log file holds, the log still takes new events,
// and its upload is a JSON list that ends with the event added last, after which nothing is pending.

#include <cstdlib>

#include "backend/EventLog.h"
#include "backend/VTStorage.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "support/TestApplication.h"

using namespace Tumbo;
using Backend::EventLog;
using Backend::VTStorage;

namespace {

const Json kLast = Json::parse(R"({"evt": "EvtFuzzLast", "number": 1})");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Testing::TestApplication game;
    Log::SetTerminalLevel(LogLevel::Fault);
    game.logLines.clear();
    EventLog().Drop();
    // What each input's damage set aside goes too, or every later input would look past more and more such files.
    game.RemoveSetAsideFiles();
    VTStorage::SetString("VTPlugin.events.log.1", {reinterpret_cast<const char*>(bytes), size});

    EventLog log;
    log.Append(ToText(kLast));
    const auto upload = ParseJson(log.BeginUpload());
    if (!upload || !upload->is_array() || upload->empty() || upload->back() != kLast)
        std::abort();
    log.FinishUpload();
    if (log.HasPendingEvents() || log.BeginUpload() != "[]")
        std::abort();
    return 0;
}
