/*
 * Looks up level titles by hub and place, and turns a bad index into a logged error and a
 * placeholder title.
 */
#include "state/levels/Levels.h"

#include "engine/core/Log.h"

namespace Tumbo {
namespace {

constexpr char kNoTitle[] = "ERR";

template <class T>
const T* At(const std::vector<T>& list, int index) {
    // std::ssize is signed, so a negative index isn't turned into a huge one. With three entries,
    // 0 to 2 give a pointer, while -1 and 3 give null.
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The member pointer chooses the normal or the challenge titles; a null hub passes through as
// null.
const std::string* FindTitle(const OldHub* hub, std::vector<std::string> OldHub::*titles, int index) {
    return hub ? At(hub->*titles, index) : nullptr;
}

} // namespace

std::string Levels::GetLevelTitle(int hubIdx, int lvlIdx) const {
    if (const auto* title = FindTitle(At(hubLevels, hubIdx), &OldHub::levelTitles, lvlIdx))
        return *title;
    Log::Error("[Levels] Could not find level for hubIdx: {}, lvlIdx: {}", hubIdx, lvlIdx);
    return kNoTitle;
}

std::string Levels::GetChallengeLevelTitle(int hubIdx, int challengeLvlIdx) const {
    if (const auto* title = FindTitle(At(hubLevels, hubIdx), &OldHub::challengeLevelTitles, challengeLvlIdx))
        return *title;
    Log::Error("[Levels] Could not find challenge level for hubIdx: {}, challengeLvlIdx: {}", hubIdx, challengeLvlIdx);
    return kNoTitle;
}

} // namespace Tumbo
