#pragma once
// The frame of a dialog box, into which its elements are built: texts, pictures, buttons and rows, in
// order, under the content container.

#include "toolkit/dialog/DialogElement.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"

#include <vector>

namespace Brambleton::Tools {

class DialogBox;

class DialogBoxTemplate : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> contentContainer;
    Engine::Ref<Engine::GameObject> defaultButtonTemplate;
    Engine::Ref<Engine::GameObject> defaultTextTemplate;
    // Receives elements while the dialog is built.
    Engine::Ref<Engine::Transform> currentContainer;

    bool IsActive() const;
    // Shows or hides the frame; a shown frame moves last among its siblings, so it draws above them.
    void SetActive(bool active);

    void Initialize(const DialogBox& toInstanciate);

private:
    void InitElements(const std::vector<DialogElement>& elements);
    Engine::GameObject* Copy(const Engine::GameObject* original, const std::string& label);
    void InitData(Engine::GameObject& from, const DialogElement& element, Engine::Button* button);
    static void GiveText(Engine::GameObject& object, const TranslationData& text);
};

} // namespace Brambleton::Tools
