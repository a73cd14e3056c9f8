#pragma once
// A dialog box described by data: the template of its frame and its elements. Shown through the pool,
// which builds each dialog once and shows it again afterwards.

#include "toolkit/core/override/ScriptableOverride.hpp"
#include "toolkit/dialog/DialogElement.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"

#include <vector>

namespace Brambleton::Tools {

class DialogBox : public ScriptableOverride<DialogBox> {
public:
    // Carries a DialogBoxTemplate and a canvas.
    Engine::Ref<Engine::GameObject> dialogBoxTemplate;
    std::vector<DialogElement> elements;

    void Init() override {}

    static void Show(DialogBox* dialogBox);
};

} // namespace Brambleton::Tools
