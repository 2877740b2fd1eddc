/*
 * Makes the loading screen's character one frame after it is asked for, and films it into the
 * screen's image. Build hands the new character its image and canvas, which its OnStart needs for
 * the texture.
 */
#include "framekeep/loading/LoadingControllerTumbo.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace Tumbo::inline Framekeep {

void MrTumboSetup::OnStart() {
    anim->SetInteger("Selection", Random::cosmetic.Range(0, numOfAnims));
    // The texture takes the canvas's size, and SetNativeSize below then fits the image to the
    // texture.
    cam->targetTexture = Texture::RenderTarget(scaler->GetObject().RectSize());
    image->catchesPointer = false;
    image->texture = cam->targetTexture;
    image->SetEnabled(true);
    image->SetNativeSize();
}

void MrTumboSetup::OnDestroy() {
    if (image) {
        image->SetEnabled(false);
        image->texture = nullptr;
    }
}

void LoadingControllerTumbo::BuildTumbo() {
    // A change of scene that overlaps another would otherwise leave the first character behind for good.
    DestroyTumbo();
    StartRoutine(Build());
}

void LoadingControllerTumbo::DestroyTumbo() {
    // Stops a Build still waiting for its frame, which would otherwise create a character after
    // this call.
    StopAllRoutines();
    if (!tumboObject)
        return;
    tumboRenderTexture->GetObject().SetActive(false);
    // Destroyed at once, so that the character no longer holds its assets when the unused ones are
    // released.
    tumboObject->DestroyNow();
    Application::ReleaseUnusedAssets()();
}

Routine LoadingControllerTumbo::Build() {
    co_yield NextFrame{};
    tumboObject = Templates::Instantiate(resourcePath);
    const Ref<MrTumboSetup> setup = tumboObject->Get<MrTumboSetup>();
    setup->image = tumboRenderTexture;
    tumboRenderTexture->GetObject().SetActive(true);
    setup->scaler = GetObject().GetInChildren<Canvas>();
}

} // namespace Tumbo::inline Framekeep
