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

float Graphics::DrawFrame(bool everything) {
    if (!drawer)
        return 0;
    // The check draws the frame just drawn, with the same pictures.
    if (!everything)
        store->BeginFrame();
    return drawer->Draw(everything ? SceneDrawer::Redraw::Everything : SceneDrawer::Redraw::Changes);
}

void Graphics::ShowAgain() {
    if (drawer)
        drawer->ShowAgain();
}

} // namespace Tumbo
