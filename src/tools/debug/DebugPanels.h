#pragma once

#include <array>
#include <map>

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

// Development aids. A release build registers and places none of them.

namespace Tumbo {

class Container;
class Dropdown;
class GoalUI;
class Label;
class TextField;

/// Starts any level of the catalogue, and shows the player's counters.
class UI_DebugEditor : public UI_PanelBase {
public:
    /// The widgets and the choice for one of the catalogue's two lists.
    struct Picker {
        Ref<Dropdown> levelsDropdownList;
        Ref<GoalUI> goalUi;
        Ref<Label> score;
        std::array<Ref<Object>, 3> stars;
        std::vector<std::string> names;
        LevelPtr level;
    };

    void OnShowStarted() override;

    void NormalLevelChanged(int index);
    void GoldenLevelChanged(int index);
    void ButtonStartNormalLevel() { Start(normal.level); }
    void ButtonStartGoldenLevel() { Start(golden.level); }
    void ButtonGem() {}
    void ButtonHeart() {}
    void ButtonVP() {}
    void ButtonClearPP();
    void ButtonPullDatabase();
    void ButtonCloseClick();

    Picker normal, golden;
    Ref<Label> GemCount, HeartCount, VPCount, VersionText;

private:
    static void SetDropdownList(Picker& picker, const std::vector<LevelPtr>& levels);
    static void Start(const LevelPtr& level);
    void Pick(Picker& picker, LevelPtr level);
    void SetStarsAndScore();
    void Follow(Container& container, Label& label);

    bool initialized = false;
};

/// Asks for a new value for a counter, and hands it to whoever opened it.
class UI_DebugPopup : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        PanelSetup(Container& container, std::function<void(int)> callout)
            : AffectedContainer(container), Callout(std::move(callout)) {}

        /// One of the game data's, which last for the run.
        Container& AffectedContainer;
        std::function<void(int)> Callout;
    };

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;
    void ButtonAcceptChange();
    void ButtonCancelChange();

    Ref<TextField> NewValue;
    Ref<Label> Title, OldValue;

private:
    std::shared_ptr<const PanelSetup> ps;
};

/// Ends the level as won or lost. Destroys its object unless `debug` is set.
class DebugIngameButtons : public Component {
public:
    static void OnWinClick() { End(true); }
    static void OnLooseClick() { End(false); }

    bool debug = false;

private:
    void OnCreate() override;
    static void End(bool won);
};

// The beginnings of a screen for custom levels, which nothing uses yet.

struct LoadCustomLevels : Component {
    void OnStart() override { allCustomLevels.clear(); }

    Ref<Object> loadCustomLevelsPanel;
    Ref<Dropdown> levels_DD;
    std::map<std::string, std::string> allCustomLevels;
    std::vector<std::string> strings, strings_g;
};

struct OpenCustomLevelsScreen : Component {
    Ref<Object> loadCustomLevelsPanel;
};

struct OpenEditor : Component {};

void BuildDebugEditor(Object& root);
void BuildDebugPopup(Object& root);
DebugIngameButtons& AddDebugIngameButtons(Object& canvas);

} // namespace Tumbo
