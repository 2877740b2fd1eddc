#include "engine/core/PerRun.h"

namespace Tumbo {
namespace {

PerRunBase* latest = nullptr;

} // namespace

void PerRunBase::Enlist() {
    madeBefore = std::exchange(latest, this);
}

void PerRunBase::ResetAll() {
    // A value's destructor may use another variable and so make it again; that one then heads the list.
    while (latest)
        std::exchange(latest, latest->madeBefore)->Reset();
}

} // namespace Tumbo
