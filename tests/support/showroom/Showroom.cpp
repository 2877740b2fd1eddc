/*
 * Builds one screen out of the engine's widgets and loads it as a scene. StartShowroom registers
 * BuildShowroom under a scene index and loads that index; the builder lays out the window and
 * passes its body to a helper for each group of widgets. The tea buttons and the milk box write to
 * one shared status label, while the name field keeps its text in the preferences.
 */
#include "support/showroom/Showroom.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "theme/Theme.h"

namespace Tumbo::Testing {
namespace {

using namespace Theme;

constexpr int kSceneIndex = 100;
constexpr int kTeaCount = 12;
constexpr const char* kNameKey = "Showroom.Name";

void AddTeaList(Object& body, const Ref<Label>& status) {
    Object& rows = *AddList(body, "Teas", 290)->content;
    for (int number = 1; number <= kTeaCount; ++number) {
        const std::string tea = fmt::format("Tea number {}", number);
        const ListRow row = AddListRow(rows, "Tea", Plain(tea), "board/tile_teapot");
        // The lambda copies the label's Ref and the tea's text, because the loop's locals are gone
        // by the time someone presses the button.
        AddTextButton(row.end, "Pour", Plain("Pour"),
                      [=] {
                          status->SetText(tea);
                          Log::Info("Poured {}", tea);
                      },
                      {Hue::Blue, kSmallButton});
    }
}

void AddInputs(Object& body, const Ref<Label>& status) {
    TextField& name = AddField(body, "Name", Plain("Your name"));
    // Shows what the submit handler below last stored under the same key.
    name.SetText(Preferences::GetString(kNameKey));
    name.onSubmit.Add([](const std::string& text) {
        Preferences::SetString(kNameKey, text);
        Log::Info("Named {}", text);
    });

    const Widget<Dropdown> sugar = AddChoice(body, "Sugar");
    std::vector<std::string> lumps{"No sugar", "1 lump"};
    // The first two entries don't fit the plural pattern. With 2 to 20 added the list has 21
    // entries, and the index of each equals its number of lumps.
    for (int count = 2; count <= 20; ++count)
        lumps.push_back(fmt::format("{} lumps", count));
    sugar->SetOptions(lumps);

    AddCheckBox(body, "Milk", Plain("With milk"))->onValueChanged.Add([status](bool on) {
        status->SetText(on ? "Milk first" : "Black");
    });
}

void AddCheer(Object& body) {
    const auto button = AddTextButton(body, "Cheer", Plain("Cheer"), {});
    auto& stars = button.GetObject().AddChild("Stars").Add<ParticleSystem>();
    stars.sprites = {Sprite::Load("icons/star")};
    stars.burst = 30;
    stars.startSpeed = {300, 700};
    stars.startSize = {30, 60};
    stars.gravity = 900;
    auto& sound = button.GetObject().Add<AudioSource>();
    sound.SetClip("audio/Reward.wav");
    // Captures plain references, so the handler relies on both components living as long as the
    // button. They sit on the button's own object and on a child of it.
    button->onClick.Add([&stars, &sound] {
        stars.Restart();
        sound.Play();
        Log::Info("Cheered at {}, {}, with a sound that is {}", Clock::UnixSeconds(),
                  Network::IsReachable() ? "online" : "offline", sound.IsPlaying() ? "playing" : "not playing");
    });
}

void AddCounters(Object& root) {
    Object& bar = AddRow(root, "Counters", {.spacing = 10}).Docked(Anchor::kTop).Sized(kScreenSize.x, 120);
    // The first element gives the pair type for the whole list, as the bare braces after it have
    // no type to deduce from.
    for (const auto& [icon, value] : {std::pair{"heart", 4}, {"gem", 250}, {"voucher", 1840}})
        AddCounter(bar, "Counter", fmt::format("icons/{}", icon))->SetValue(value);
}

void BuildShowroom(Object& root) {
    MakeCanvas(root);
    AddImage(root, "Backdrop", "ui/level_backdrop").Stretched();
    AddDim(root);
    // Closing the window ends in this exception instead of leaving the scene.
    const Action fault = [] { throw std::runtime_error("the showroom never closes"); };
    Object& body =
        AddWindowFrame(root, "Window", {.title = Plain("Showroom"), .onClose = fault, .host = Act::Tea}).body;
    // Made before the tea list and the inputs, since handlers in both capture it.
    const Ref<Label> status = AddValue(body, "Status", "Choose a tea");
    AddTeaList(body, status);
    AddInputs(body, status);
    AddCheer(body);
    AddCounters(root);
}

} // namespace

void StartShowroom() {
    // Registration comes first, because Load is given nothing but the index.
    Scenes::Register(kSceneIndex, "Showroom", BuildShowroom);
    Scenes::Load(kSceneIndex);
}

} // namespace Tumbo::Testing
