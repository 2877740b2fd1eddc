#include "engine/graphics/Graphics.h"

#include "engine/graphics/PictureStore.h"
#include "engine/graphics/SceneDrawer.h"

#include <utility>

namespace Tumbo {
namespace {

// Devices belong to the process, and outlast a run of the game.
Graphics* current = nullptr;

} // namespace

Graphics::Graphics(const PictureDevice& pictures, TextDevice& text) : pictures(pictures), text(text) {
    current = this;
}

Graphics::~Graphics() {
    if (current == this)
        current = nullptr;
}

Graphics* Graphics::Current() {
    return current;
}

void Graphics::Connect(RenderDevice& device, Pace pace) {
    store = std::make_unique<PictureStore>(device, pictures, pace == Pace::Live);
    drawer = std::make_unique<SceneDrawer>(device, *store);
}

void Graphics::DrawFrame() {
    if (!drawer)
        return;
    store->BeginFrame();
    drawer->Draw();
}

} // namespace Tumbo
