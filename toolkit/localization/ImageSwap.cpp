/*
 * Picks a picture for the device's language whenever the component is enabled and writes it into
 * the image found on the same object.
 */
#include "toolkit/localization/ImageSwap.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/platform/Device.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

// Sets the flag even when no image is found, so OnEnable does not search again by itself.
void ImageSwap::Init() {
    refer = GetComponent<Engine::Image>();
    init = true;
}

void ImageSwap::OnEnable() {
    if (!init) {
        Init();
    }
    if (Traduction.empty() || refer.get() == nullptr) {
        return;
    }
    // The device's own language, as reported: no Chinese mapping, no list of supported languages.
    const Engine::SystemLanguage device = Engine::Device::systemLanguage();
    const ImgLang* chosen = nullptr;
    for (const ImgLang& entry : Traduction) {
        if (entry.lang == device) {
            refer->sprite = entry.sprite;
            return;
        }
        if (entry.lang == Engine::SystemLanguage::English) {
            // Overwritten by each later English entry: with French, English A and English B on a
            // German device the loop ends on B, while an English device returns at A.
            chosen = &entry;
        }
    }
    refer->sprite = (chosen != nullptr ? *chosen : Traduction.front()).sprite;
}

void RegisterImageSwap() {
    Engine::Reflect<ImageSwap::ImgLang>("ImgLang")
        .Field("sprite", &ImageSwap::ImgLang::sprite)
        .Field("lang", &ImageSwap::ImgLang::lang);
    Engine::Reflect<ImageSwap>("ImageSwap")
        .Base<Engine::Component>()
        .Field("Traduction", &ImageSwap::Traduction);
}

} // namespace Brambleton::Tools
