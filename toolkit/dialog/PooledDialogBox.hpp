#pragma once
// Builds each dialog box the first time it is asked for, under the pool's object, and keeps it: later
// requests show it again as it was left.

#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/dialog/DialogBox.hpp"
#include "toolkit/dialog/DialogBoxTemplate.hpp"

#include <utility>
#include <vector>

namespace Brambleton::Tools {

class PooledDialogBox : public MonoSingleton<PooledDialogBox> {
public:
    std::vector<std::pair<Engine::Ref<DialogBox>, Engine::Ref<DialogBoxTemplate>>> dialogBoxes;

    void Show(DialogBox* toShow);
    // The built frame of a dialog box, or null when it was never shown.
    DialogBoxTemplate* Built(const DialogBox* dialogBox) const;
};

} // namespace Brambleton::Tools
