#include "engine/ui/ImmediateGui.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/Painter.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace Tumbo {
namespace {

constexpr float kMargin = 3.f;
/// Of a control's width, for the smallest ones, such as those that stand on a cell of the board.
constexpr float kLargestMarginShare = .05f;
constexpr float kLeastFontSize = 6.f;
/// Of a row's width, so that a caption beside it still has room.
constexpr float kLargestIconShare = .34f;

/// Tools show long names from the code, which fit a row only when broken at their underscores; and a number straight
/// after a colon, as in "Layers:1/3", is the rest of a caption that has been cut short to go on two lines.
std::string Broken(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        text += caption[i];
        const char next = i + 1 < caption.size() ? caption[i + 1] : ' ';
        if (caption[i] == '_' || (caption[i] == ':' && next != ' ' && next != '<'))
            text += '\n';
    }
    return text;
}

} // namespace

void ImmediateGui::RunPass(const std::function<void()>& declare) {
    if (auto* device = Application::Device<ImmediateGuiDevice>(); device && !toolkit)
        toolkit = device->NewToolkit();
    if (!toolkit)
        return;

    facesUsed = 0;
    timesNamed.clear();
    tint = Color::White();
    const Object* pointedAt = HitTest(Input::PointerPosition());
    toolkit->BeginPass(pointedAt && pointedAt->IsWithin(GetObject()));
    CatchFaults("An immediate-mode pass", declare);
    toolkit->EndPass();
    for (std::size_t i = facesUsed; i < faces.size(); ++i)
        faces[i].object->SetActive(false);
}

ImmediateGui::Face& ImmediateGui::Place(const Rect& rect, std::string name, std::string caption, const Texture& icon) {
    if (facesUsed == faces.size()) {
        Object& object = GetObject().AddChild({}).Docked(Anchor::kTopLeft);
        object.Add<PressEvents>();
        faces.push_back({object, AddLabel(object, "Caption"), AddImage(object, "Icon").ClickThrough()});
    }
    Face& face = faces[facesUsed++];
    face.object->SetActive(true).At(rect.x, -rect.y).Sized(rect.Size()).name = std::move(name);
    face.object->Get<PressEvents>()->SetEnabled(true);

    const float room = std::min(rect.height, caption.empty() ? rect.width : rect.width * kLargestIconShare);
    const float iconSide = icon ? room : 0.f;
    face.icon->sprite = icon;
    face.icon->GetObject().Docked(Anchor::kLeft).Sized(iconSide, iconSide);
    const float margin = std::min(kMargin, rect.width * kLargestMarginShare);
    face.caption->GetObject().Stretched(iconSide + margin, 0.f, margin, 0.f);
    face.caption->style = {.size = fontSize, .bestFit = true, .minSize = kLeastFontSize, .lineSpacing = .85f};
    face.caption->SetText(Broken(caption));
    return face;
}

std::string ImmediateGui::NextId(const std::string& name) {
    return name + std::to_string(++timesNamed[name]);
}

void ImmediateGui::Box(const Rect& rect, const std::string& caption, const Texture& icon) {
    Place(rect, caption, caption, icon);
    toolkit->Box(rect, tint);
}

bool ImmediateGui::Button(const Rect& rect, const std::string& caption, const Texture& icon) {
    Place(rect, caption, caption, icon);
    return toolkit->Button(NextId(caption), rect, tint);
}

std::string ImmediateGui::TextField(const Rect& rect, const std::string& name, std::string text) {
    Place(rect, name, {}, {});
    toolkit->TextField(NextId(name), rect, fontSize, text);
    return text;
}

bool ImmediateGui::Toggle(const Rect& rect, const std::string& name, bool on, const Texture& picture) {
    Place(rect, name, {}, picture);
    return on != toolkit->Button(NextId(name), rect, on ? Color::Hex(0x00FF00) : tint);
}

void ImmediateGui::Picture(const Rect& rect, const Texture& picture) {
    Place(rect, "Picture", {}, picture).object->Get<PressEvents>()->SetEnabled(false);
}

void ImmediateGui::Draw(Painter& painter) {
    if (!toolkit)
        return;
    const Painter::Scope scope(painter);
    painter.SetTransform({});
    toolkit->Draw(painter);
}

} // namespace Tumbo
