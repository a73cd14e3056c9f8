#pragma once
// Swaps the picture of its object's image for the one drawn for the device's language, each time it is
// enabled: the first entry of that language, else the last English entry, else the first entry.

#include "engine/core/Ref.hpp"
#include "engine/platform/SystemLanguage.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

#include <vector>

namespace Brambleton::Tools {

class ImageSwap : public Engine::Component {
public:
    struct ImgLang {
        Engine::Ref<Engine::Sprite> sprite;
        Engine::SystemLanguage lang = Engine::SystemLanguage::English;
    };

    std::vector<ImgLang> Traduction;

    // Finds the image of its object.
    void Init();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Image> refer;
    bool init = false;
};

} // namespace Brambleton::Tools
