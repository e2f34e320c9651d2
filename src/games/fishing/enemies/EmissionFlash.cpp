/*
 * Lets a body flash by fading the emission colour of its materials. Init picks the renderers and
 * must run before Flash, which otherwise has nothing to light; from then on each renderer shares
 * its index with its latest tween.
 */
#include "games/fishing/enemies/EmissionFlash.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace _Fishing {
namespace {

constexpr const char* EmissionColor = "_EmissionColor";

} // namespace

void EmissionFlash::Init(SceneObject& root) {
    _renderers.clear();
    for (Renderer* renderer : root.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        // The shared material is tested first, so that only renderers able to glow are asked for
        // their own.
        const SharedMaterial& shared = renderer->GetMaterial();
        if (!shared || !shared->HasProperty(EmissionColor))
            continue;
        Material& material = renderer->OwnMaterial();
        material.SetFloat("_UseEmission", 1.f);
        material.EnableKeyword("_EMISSION");
        _renderers.emplace_back(renderer);
    }
    _tweens.assign(_renderers.size(), {});
}

void EmissionFlash::Flash(Color from, float seconds) {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        const Ref<Renderer> renderer = _renderers[i];
        if (!renderer)
            continue;
        // An old fade would go on writing the same colour and fight the new one.
        _tweens[i].Kill();
        const auto apply = [renderer](Color color) {
            if (renderer)
                renderer->OwnMaterial().SetColor(EmissionColor, color);
        };
        _tweens[i] = ValueTo(renderer.Get(), from, Colors::Black, seconds, apply);
    }
}

} // namespace _Fishing
