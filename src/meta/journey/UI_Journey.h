#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

#include <array>
#include <map>

namespace Tumbo {

class Image;
class Label;

/// The pin or strip of tape that holds a card up, somewhere else each time. Its object owns it.
class HolderEntry : public Component {
public:
    std::string graphic;
    std::vector<Vec2> relativeRectPositions;

private:
    void OnStart() override;
};

/// A postcard of one level that has been played. Its object owns it.
class JourneyEntry : public Component {
public:
    void SetLevel(LevelPtr level);
    void SetGraphic(std::string_view hubPicture, std::string_view tumboPicture, Vec2 position);
    void JourneyLevelClicked() const;

    std::array<Ref<Object>, 3> stars;
    Ref<Label> LevelNumber, LevelName;
    Ref<Object> LevelButtonObject;
    Ref<Image> HubGraphic, TumboGraphic;
    /// These two are optional.
    Ref<Label> LockedLevelNumber;
    Ref<Object> LevelLockedObject;

private:
    void SetLevelNumber();
    void SetStars();

    LevelPtr _level;
};

/// Looks back on the tour: three totals, and a card for each level played, from which it can be played again. The
/// canvas owns it.
class UI_Journey : public UI_PanelBase {
public:
    // Pictures are kept by name, so that only those of the cards on show are ever loaded.
    struct JourneyHubImage {
        std::string Hub;
        bool Golden = false;
        std::string Image;
    };
    struct JourneyTumboImage {
        std::string Image;
        Vec2 position{0, 0};
    };

    void OnShowStarted() override;
    void OnHideComplete() override;
    void SetJourneyInfo(int levelCount, int completeLevelCount, int starCount);
    void ButtonCloseClick();

    Template LevelEntryTemplate, GoldenLevelEntryTemplate;
    Ref<Object> entryParent;
    /// Stands in for the cards while there are none.
    Ref<Object> emptyNote;
    Ref<Label> CompletedLevelCount, EarnedStars, EarnedRewards;
    /// The largest tilt of a card, in degrees either way.
    float randomRotation = 12;
    std::vector<Template> holders;
    std::vector<JourneyHubImage> HubImages;
    std::vector<JourneyTumboImage> TumboImages;

private:
    void AddEntry(const LevelPtr& level, const std::string& hub);

    std::vector<Ref<JourneyEntry>> _entries;
    std::map<std::string, JourneyHubImage> _hubImages, _hubGoldenImages;
};

void BuildJourney(Object& root);

} // namespace Tumbo
