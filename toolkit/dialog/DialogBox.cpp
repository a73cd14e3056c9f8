/*
 * Registers DialogBox with the engine's reflection, on top of ScriptableOverrideBase, with its
 * frame template and element list.
 */
#include "toolkit/dialog/DialogBox.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterDialogBox() {
    Engine::Reflect<DialogBox>("DialogBox")
        .Base<ScriptableOverrideBase>()
        .Field("dialogBoxTemplate", &DialogBox::dialogBoxTemplate)
        .Field("elements", &DialogBox::elements);
}

} // namespace Brambleton::Tools
