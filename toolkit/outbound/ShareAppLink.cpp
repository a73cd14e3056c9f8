/*
 * Wires a button to a SocialShare, with GateKeeper in between. Awake settles the button, creates
 * the sharer and adds the listener in that order; a click then fetches the store link and passes
 * it on, and the sharer's onCopied leads back to the coroutine that shows the notice.
 */
#include "toolkit/outbound/ShareAppLink.hpp"

#include "toolkit/outbound/GateKeeper.hpp"
#include "toolkit/popup/RateMe_Linker.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void ShareAppLink::Awake() {
    // The authored button wins, then one on this object, and only then is a new one added.
    if (_button == nullptr) {
        Engine::Button* own = GetComponent<Engine::Button>();
        _button = own != nullptr ? own : gameObject()->AddComponent<Engine::Button>();
    }
    _socialShare = std::make_unique<SocialShare>(defaultText);
    _socialShare->onCopied = [self = Engine::Ref<ShareAppLink>(this)](const std::string&) {
        if (ShareAppLink* share = self.get(); share != nullptr && share->copiedMessage != nullptr) {
            share->StartCoroutine(share->ShowCopied());
        }
    };
    _button->onClick.AddListener([self = Engine::Ref<ShareAppLink>(this)] {
        if (ShareAppLink* share = self.get()) {
            share->OnClick();
        }
    });
}

void ShareAppLink::OnClick() {
    GateKeeper::Run(useParentalControl, *this, [self = Engine::Ref<ShareAppLink>(this)] {
        const RateMe_Linker* linker = RateMe_Linker::Instance();
        // Without a linker the message is empty, which makes the sharer fall back on the text it
        // already holds.
        self->_socialShare->Share(linker != nullptr ? linker->GetPlatformLink() : std::string());
    });
}

Engine::Routine ShareAppLink::ShowCopied() {
    copiedMessage->SetActive(true);
    co_await Engine::WaitForSeconds{copiedMessageSeconds};
    // The notice may have been destroyed during the wait, so it is checked again.
    if (copiedMessage != nullptr) {
        copiedMessage->SetActive(false);
    }
}

void RegisterShareAppLink() {
    Engine::Reflect<ShareAppLink>("ShareAppLink")
        .Base<Engine::Component>()
        .Field("_button", &ShareAppLink::_button)
        .Field("useParentalControl", &ShareAppLink::useParentalControl)
        .Field("defaultText", &ShareAppLink::defaultText)
        .Field("copiedMessage", &ShareAppLink::copiedMessage)
        .Field("copiedMessageSeconds", &ShareAppLink::copiedMessageSeconds)
        .Method("OnClick", &ShareAppLink::OnClick);
}

} // namespace Brambleton::Tools
