#pragma once
// The share button: shares the game's store link, behind the parental gate. On a desktop the link goes
// on the clipboard and `copiedMessage` shows for a few seconds to say so.

#include "toolkit/outbound/SocialShare.hpp"

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

#include <memory>

namespace Brambleton::Tools {

class ShareAppLink : public Engine::Component {
public:
    Engine::Ref<Engine::Button> _button;
    bool useParentalControl = true;
    // Shared when the store link is empty: the maker's web address, a setting.
    std::string defaultText;
    Engine::Ref<Engine::GameObject> copiedMessage;
    float copiedMessageSeconds = 3.0f;

    void OnClick();
    SocialShare* socialShare() const { return _socialShare.get(); }

protected:
    void Awake() override;

private:
    Engine::Routine ShowCopied();

    std::unique_ptr<SocialShare> _socialShare;
};

} // namespace Brambleton::Tools
