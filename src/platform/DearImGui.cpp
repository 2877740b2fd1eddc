/*
 * Feeds the engine's input to a Dear ImGui context and turns the resulting draw lists into meshes
 * for the engine's painter. A pass runs BeginPass, then the controls, then EndPass; Draw may
 * follow, and shows the last pass that was ended. BeginPass and Draw make the toolkit's own
 * context current, and the controls and EndPass rely on that. The controls take rectangles
 * measured from the top as ImGui does, so only the pointer, vertices and clip rectangles are
 * flipped to or from the engine's upward y.
 */
#include "platform/DearImGui.h"

#include <imgui.h>

#include "engine/core/Time.h"
#include "engine/graphics/GraphicsDevices.h"
#include "engine/graphics/Painter.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"

namespace Tumbo::Platform {
namespace {

constexpr float kAtlasFontPixels = 48.f;
constexpr float kRounding = 6.f;
constexpr float kFieldPadding = 6.f;
// In bytes, not characters. A text that is already longer keeps its length, but cannot grow.
constexpr std::size_t kLongestText = 256;

// A tint multiplies these, and captions are white: so they stay dark whatever the tint.
constexpr Color kBoxColor{.2f, .2f, .26f}, kButtonColor{.36f, .38f, .5f}, kBorderColor{.75f, .75f, .85f};

// ImGui looks a key up through KeyMap, then reads KeysDown at the engine's code, so both loops
// must use this same table. A is here for Ctrl+A.
constexpr std::pair<ImGuiKey, KeyCode> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, KeyCode::Left}, {ImGuiKey_RightArrow, KeyCode::Right},    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},        {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Enter, KeyCode::Return},   {ImGuiKey_Escape, KeyCode::Escape},       {ImGuiKey_A, KeyCode::A},
};

ImVec2 ToImGui(Vec2 point) {
    return {point.x, point.y};
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

class Toolkit final : public ImmediateToolkit {
public:
    Toolkit() : context(ImGui::CreateContext(), ImGui::DestroyContext) {
        ImGuiIO& io = Select();
        // Null keeps ImGui from reading or writing a settings file.
        io.IniFilename = nullptr;
        io.DisplaySize = ToImGui(kScreenSize);
        for (const auto& [key, code] : kEditingKeys)
            io.KeyMap[key] = static_cast<int>(code);

        ImGuiStyle& style = ImGui::GetStyle();
        style.FrameRounding = kRounding;
        style.FrameBorderSize = 1.f;
        style.WindowPadding = {0.f, 0.f};
        style.AntiAliasedLinesUseTex = false;
        style.Colors[ImGuiCol_Border] = ToImGui(kBorderColor);
        style.Colors[ImGuiCol_FrameBg] = ToImGui(Color::Hex(0xFFF6E3));
        style.Colors[ImGuiCol_Text] = ToImGui(Color::Hex(0x2B2350));
        LoadFont(*io.Fonts);
    }

    void BeginPass(bool pointerIsOverControls) override {
        ImGuiIO& io = Select();
        // ImGui requires a step above zero, which a frame without measured time would break.
        io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
        // With -1 the pointer lands just outside the screen, at x = -1 and one unit below the
        // bottom edge, so no control is hovered.
        const Vec2 pointer = pointerIsOverControls ? Input::PointerPosition() : Vec2(-1.f);
        io.MousePos = {pointer.x, kScreenSize.y - pointer.y};
        io.MouseDown[0] = Input::PointerIsDown();
        io.KeyCtrl = Input::KeyIsDown(KeyCode::LeftControl);
        io.KeyShift = Input::KeyIsDown(KeyCode::LeftShift);
        // A key pressed and let go within one frame still counts as down for this pass.
        for (const auto& [key, code] : kEditingKeys)
            io.KeysDown[static_cast<int>(code)] = Input::KeyWentDown(code) || Input::KeyIsDown(code);
        for (const InputEvent& event : Input::FrameEvents())
            if (const auto* typed = std::get_if<TextTyped>(&event))
                io.AddInputCharactersUTF8(typed->utf8.c_str());

        // NewFrame takes in the input set above; anything set later would wait for the next pass.
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0.f, 0.f});
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("Screen", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    }

    void Box(const Rect& rect, Color tint) override {
        ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(rect.Min()), ToImGui(rect.Max()),
                                                  ImGui::GetColorU32(ToImGui(kBoxColor * tint)));
    }

    bool Button(const std::string& id, const Rect& rect, Color tint) override {
        ImGui::SetCursorScreenPos(ToImGui(rect.Min()));
        // The resting, hovered and pressed fills scale by 1.2, 1.5 and 1: under a white tint the
        // blue of .5 becomes .6, .75 and .5. At rest the fill takes the tint's alpha, so an alpha
        // of 0 hides it until the pointer is over it.
        ImGui::PushStyleColor(ImGuiCol_Button, ToImGui((kButtonColor * tint * 1.2f).WithAlpha(tint.a)));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImGui((kButtonColor * tint * 1.5f).WithAlpha(1.f)));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToImGui(kButtonColor * tint));
        // ImGui shows nothing of a label after "##" but still tells controls apart by it, so ids
        // must differ within a pass.
        const bool clicked = ImGui::Button(("##" + id).c_str(), ToImGui(rect.Size()));
        ImGui::PopStyleColor(3);
        return clicked;
    }

    void TextField(const std::string& id, const Rect& rect, float fontSize, std::string& text) override {
        // A long text shrinks, as captions do, down to half the size.
        ImGui::SetWindowFontScale(fontSize / kAtlasFontPixels);
        // A field 318 wide leaves 300 for text; a text 400 wide then fits at .75, and a font size
        // of 32 becomes 24, a scale of .5 on the atlas. The floor of 1 avoids dividing by zero
        // when the text is empty.
        const float fit = (rect.width - 3 * kFieldPadding) / std::max(ImGui::CalcTextSize(text.c_str()).x, 1.f);
        ImGui::SetWindowFontScale(std::clamp(fit, .5f, 1.f) * fontSize / kAtlasFontPixels);

        ImGui::SetCursorScreenPos(ToImGui(rect.Min()));
        ImGui::SetNextItemWidth(rect.width);
        // Centres the line: a height of 60 and a font of 24 leave 18 above and below. The font
        // size read here includes the scale, which must therefore be set first.
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kFieldPadding, (rect.height - ImGui::GetFontSize()) / 2});
        // InputText edits the string's own memory, so room is made beforehand. The extra byte is
        // the string's terminator, and the text is cut back to its first zero afterwards.
        text.resize(std::max(text.size(), kLongestText));
        ImGui::InputText(("##" + id).c_str(), text.data(), text.size() + 1, ImGuiInputTextFlags_AutoSelectAll);
        text.resize(std::char_traits<char>::length(text.c_str()));
        ImGui::PopStyleVar();
    }

    void EndPass() override {
        ImGui::End();
        ImGui::Render();
    }

    void Draw(Painter& painter) override {
        Select();
        // Null until a first pass has ended.
        if (const ImDrawData* data = ImGui::GetDrawData())
            for (const ImDrawList* list : std::span(data->CmdLists, static_cast<std::size_t>(data->CmdListsCount)))
                DrawList(painter, *list);
    }

private:
    ImGuiIO& Select() {
        ImGui::SetCurrentContext(context.get());
        return ImGui::GetIO();
    }

    void LoadFont(ImFontAtlas& fonts) {
        ImFontConfig config;
        config.OversampleH = 1;
        // The default font takes its size from here, not from an argument.
        config.SizePixels = kAtlasFontPixels;
        if (const auto file = Resources::Find("fonts/Nunito-ExtraBold.ttf"))
            fonts.AddFontFromFileTTF(file->c_str(), kAtlasFontPixels, &config);
        else
            fonts.AddFontDefault(&config);

        // The atlas owns this memory. A coverage of 0x80 becomes the pixel 0x80808080, equal in
        // all four channels.
        unsigned char* coverage = nullptr;
        fonts.GetTexDataAsAlpha8(&coverage, &glyphs.width, &glyphs.height);
        // White, premultiplied.
        for (const unsigned char alpha : std::span(coverage, static_cast<std::size_t>(glyphs.width * glyphs.height)))
            glyphs.pixels.push_back(alpha * 0x01010101U);
        // Hands the bitmap over once, then null. The callback holds `this`, so the toolkit must
        // not be moved.
        atlas = Texture::Stream(Vec2(glyphs.width, glyphs.height), [this, sent = false]() mutable {
            return std::exchange(sent, true) ? nullptr : &glyphs;
        });
    }

    void DrawList(Painter& painter, const ImDrawList& list) const {
        std::vector<Vertex> vertices;
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            // Both y and v are flipped, which keeps the glyphs upright.
            vertices.push_back({{vertex.pos.x, kScreenSize.y - vertex.pos.y},
                                {vertex.uv.x, 1.f - vertex.uv.y},
                                {color.x, color.y, color.z, color.w}});
        }
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const Painter::Scope scope(painter);
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds left, top, right and bottom. On a screen 1000 high, 100 to 300 from
            // the top becomes 700 to 900 from the bottom.
            painter.Clip(Rect::FromCorners({clip.x, kScreenSize.y - clip.w}, {clip.z, kScreenSize.y - clip.y}));
            const ImDrawIdx* first = list.IdxBuffer.Data + command.IdxOffset;
            painter.DrawMesh(atlas, vertices, std::vector<int>(first, first + command.ElemCount));
        }
    }

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    // Declared before the atlas, whose callback points to it, and so destroyed after it.
    Bitmap glyphs;
    Texture atlas;
};

class DearImGui final : public ImmediateGuiDevice {
public:
    std::unique_ptr<ImmediateToolkit> NewToolkit() override { return std::make_unique<Toolkit>(); }
};

} // namespace

std::shared_ptr<ImmediateGuiDevice> MakeDearImGui() {
    return std::make_shared<DearImGui>();
}

} // namespace Tumbo::Platform
