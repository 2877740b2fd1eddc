/*
 * Reads the lessons from a JSON resource into a list and finds them by type. LoadAsset builds that
 * list, and GetElemByType searches it through the shared instance.
 */
#include "board_view/tutorial/TutorialOverlays.h"

#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace Tumbo {
namespace {

std::vector<Pos2D> CellsFrom(const Json& pairs) {
    std::vector<Pos2D> cells;
    for (const Json& pair : pairs)
        cells.push_back({pair.at(0).get<int>(), pair.at(1).get<int>()});
    return cells;
}

} // namespace

std::unique_ptr<TutorialOverlays> TutorialOverlays::LoadAsset() {
    const Json file = Resources::ReadJson("data/tutorials.json");
    const Json* list = FindMember(file, "tutorialPopupList");
    if (!list)
        return nullptr;
    auto overlays = std::make_unique<TutorialOverlays>();
    // Each entry has its own guard. The braces are evaluated before push_back runs, so a throw
    // there leaves no half-read lesson in the list.
    for (const Json& entry : *list)
        CatchFaults("A lesson in data/tutorials.json", [&] {
            overlays->tutorialPopupList.push_back({
                .overlayType = ParseEnum<TutorialOverlayType>(Member(entry, "overlayType").get<std::string>()).value(),
                .msg = Member(entry, "msg").get<std::string>(),
                .tiles = CellsFrom(Member(entry, "tiles")),
                .finger = CellsFrom(Member(entry, "finger")),
            });
        });
    return overlays;
}

const TutorialOverlayDefenition* TutorialOverlays::GetElemByType(TutorialOverlayType type) {
    const auto overlays = Instance();
    if (!overlays)
        return nullptr;
    const auto& list = overlays->tutorialPopupList;
    const auto found = std::ranges::find(list, type, &TutorialOverlayDefenition::overlayType);
    // The pointer leads into the vector, so it is good only while that list stays unchanged. If
    // two lessons share a type, the first wins.
    return found == list.end() ? nullptr : &*found;
}

} // namespace Tumbo
