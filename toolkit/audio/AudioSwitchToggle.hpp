#pragma once
// A button face for one of the audio switches (music or sounds): a tap flips the stored switch and the mark
// shows whether it is on.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

class AudioSwitchToggle : public Engine::Component {
public:
    // The music switch when true, else the sound switch.
    bool music = true;
    // Shown while the switch is on.
    Engine::Ref<Engine::GameObject> mark;

    void Toggle();

protected:
    void OnEnable() override;

private:
    bool On() const;
    void Show() const;
};

} // namespace Brambleton::Tools
