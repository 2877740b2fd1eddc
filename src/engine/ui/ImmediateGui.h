#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace Tumbo {

class Image;
class Label;

/// The library behind an immediate-mode interface: it draws the controls' frames, tells of clicks and edits text.
/// Rectangles are in screen units from the top left. An identifier names a control from one pass to the next.
class ImmediateToolkit {
public:
    virtual ~ImmediateToolkit() = default;

    /// Takes this frame's input. A pointer that is over something else can leave a text field, but press nothing.
    virtual void BeginPass(bool pointerIsOverControls) = 0;
    virtual void Box(const Rect& rect, Color tint) = 0;
    virtual bool Button(const std::string& id, const Rect& rect, Color tint) = 0;
    virtual void TextField(const std::string& id, const Rect& rect, float fontSize, std::string& text) = 0;
    virtual void EndPass() = 0;
    /// Draws the last pass, with the painter set to screen units.
    virtual void Draw(Painter& painter) = 0;
};

class ImmediateGuiDevice {
public:
    virtual ~ImmediateGuiDevice() = default;
    virtual std::unique_ptr<ImmediateToolkit> NewToolkit() = 0;
};

/// An interface for developer tools that is declared anew on every frame, by rectangles whose y runs *down* from the
/// top of the screen. It belongs on a canvas. Each control also gets a child object named after it, which holds its
/// caption and picture and catches the pointer: so it covers what is behind it, and journeys reach it, like any other.
class ImmediateGui : public Renderer {
public:
    /// Runs `declare`, which calls the functions below. What an earlier pass declared is gone.
    void RunPass(const std::function<void()>& declare);

    /// An icon is drawn in a square at the left end.
    void Box(const Rect& rect, const std::string& caption = {}, const Texture& icon = {});
    bool Button(const Rect& rect, const std::string& caption, const Texture& icon = {});
    /// Gives the text as edited.
    std::string TextField(const Rect& rect, const std::string& name, std::string text);
    bool Toggle(const Rect& rect, const std::string& name, bool on, const Texture& picture);
    /// Lets the pointer through.
    void Picture(const Rect& rect, const Texture& picture);

    void Draw(Painter& painter) override;

    /// Of the frames declared from here on.
    Color tint;
    float fontSize = 20.f;

private:
    struct Face {
        Ref<Object> object;
        Ref<Label> caption;
        Ref<Image> icon;
    };

    Face& Place(const Rect& rect, std::string name, std::string caption, const Texture& icon);
    std::string NextId(const std::string& name);

    std::unique_ptr<ImmediateToolkit> toolkit;
    std::vector<Face> faces;
    std::size_t facesUsed = 0;
    std::map<std::string, int> timesNamed;
};

} // namespace Tumbo
