#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

class Button;
class ChallengeUIEntry;
class Image;
class Label;

/// Lists the hubs that have a challenge pack, the last hub first. The canvas owns it.
class UI_Challenges : public UI_PanelBase {
public:
    struct ChallengeGraphic {
        /// The picture's name; empty for none.
        std::string Sprite;
        std::string Hub;
    };

    void OnShowStarted() override;
    void OnHideComplete() override;
    void ButtonCloseClick();

    Template EntryTemplate;
    Ref<Object> entryParent;
    /// Stands in for the entries while there are none.
    Ref<Object> emptyNote;
    std::vector<ChallengeGraphic> Graphics;

private:
    std::vector<Ref<ChallengeUIEntry>> _entryInstances;
};

/// One pack in the list. Its object owns it.
class ChallengeUIEntry : public Component {
public:
    void SetChallengeHub(ChallengePackPtr levelPack, const UI_Challenges::ChallengeGraphic& challengeGraphic);
    void SetLocked(bool locked);
    void StartChallengeLevel();

    Ref<Label> ChallengeLevelTitle, ChallengeLevelTitleDisabled;
    Ref<Button> StartButton;
    Ref<Object> CompletedText, StartText, DisabledButtonOverlay;
    Ref<Image> Graphic;

private:
    ChallengePackPtr _levels;
};

void BuildChallenges(Object& root);

} // namespace Tumbo
