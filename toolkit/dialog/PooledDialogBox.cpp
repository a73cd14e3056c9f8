/*
 * Reuses one frame per dialog box: the static entry forwards to the pool's singleton, which
 * searches its pairs by the box's address. On a miss it instantiates the box's template under
 * itself, records the pair and initializes the frame, and in both cases it activates a frame that
 * is inactive.
 */
#include "toolkit/dialog/PooledDialogBox.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {

void DialogBox::Show(DialogBox* dialogBox) {
    if (PooledDialogBox* pool = PooledDialogBox::Instance()) {
        pool->Show(dialogBox);
    }
}

DialogBoxTemplate* PooledDialogBox::Built(const DialogBox* dialogBox) const {
    for (const auto& [box, frame] : dialogBoxes) {
        if (box.get() == dialogBox) {
            return frame.get();
        }
    }
    return nullptr;
}

void PooledDialogBox::Show(DialogBox* toShow) {
    if (toShow == nullptr) {
        return;
    }
    DialogBoxTemplate* frame = Built(toShow);
    if (frame == nullptr) {
        if (toShow->dialogBoxTemplate == nullptr) {
            Engine::Log::Error("DialogBox " + toShow->name() + " has no dialogBoxTemplate");
            return;
        }
        Engine::GameObject* copy = Engine::Instantiate(*toShow->dialogBoxTemplate, transform());
        frame = copy->GetComponent<DialogBoxTemplate>();
        if (frame == nullptr) {
            Engine::Log::Error("the dialog frame of " + toShow->name() + " has no DialogBoxTemplate");
            // The copy was not recorded, so no later request could find it, and each retry would
            // leave another one behind.
            Engine::Destroy(copy);
            return;
        }
        // Recorded before Initialize, so that a Show of the same box from inside it would find
        // this frame.
        dialogBoxes.emplace_back(toShow, frame);
        frame->Initialize(*toShow);
    }
    if (!frame->IsActive()) {
        frame->SetActive(true);
    }
}

void RegisterPooledDialogBox() {
    Engine::Reflect<PooledDialogBox>("PooledDialogBox").Base<MonoSingletonBase>();
}

} // namespace Brambleton::Tools
