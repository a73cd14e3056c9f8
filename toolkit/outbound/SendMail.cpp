/*
 * Builds the support mail's body once, in Awake, and on each click asks GateKeeper before handing
 * a mailto address to the system. MailAddress joins the recipient, subject and stored body at the
 * moment of opening, so the body is as old as Awake while the other fields are read fresh.
 */
#include "toolkit/outbound/SendMail.hpp"

#include "toolkit/outbound/GateKeeper.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/net/UrlEscape.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Device.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/TextAsset.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {
namespace {

// Form escaping, with the spaces as %20 as mail programs read them.
std::string EscapeForMail(const std::string& text) {
    // Form escaping turns a space into '+' and a real plus into %2B, so each '+' left here was a
    // space: "a+b c" becomes "a%2Bb+c", then "a%2Bb%20c".
    std::string escaped = Engine::EscapeUrlForm(text);
    std::string spaced;
    for (const char c : escaped) {
        spaced += c == '+' ? std::string("%20") : std::string(1, c);
    }
    return spaced;
}

} // namespace

void SendMail::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) {
        button->onClick.AddListener([self = Engine::Ref<SendMail>(this)] {
            if (SendMail* mail = self.get()) {
                mail->OnClick();
            }
        });
    } else {
        Engine::Log::Error("No Button Component to send.");
    }
    // This has to come before the body is put together below, which copies writingMessage. Empty
    // instructions keep the authored message.
    if (!writingInstructions.IsNullOrEmpty()) {
        writingMessage = writingInstructions.ToString();
    }
    const auto* extra = Engine::Resources::Load<Engine::TextAsset>(infoLocation);
    // BodyComplement is called here, so an override must have its data ready by Awake.
    infos = writingMessage +
            "\n--------------------------------------------------------------------------\n" +
            (extra != nullptr ? extra->text() : std::string()) + "Device = " + Engine::Device::deviceModel() +
            "\nOS = " + Engine::Device::operatingSystem() + "\n" + BodyComplement();
}

std::string SendMail::MailAddress() const {
    // With the default fields the subject is sent as "Bug%20Android".
    return "mailto:" + email + "?subject=" + EscapeForMail(subject + " " + platform) +
           "&body=" + EscapeForMail(infos);
}

void SendMail::OnClick() {
    GateKeeper::Run(useParentalControl, *this, [self = Engine::Ref<SendMail>(this)] {
        if (self->email.empty()) {
            Engine::Log::Error("SendMail: no support address is set; nothing opens");
            return;
        }
        if (Engine::Result<void> opened = Engine::Application::OpenURL(self->MailAddress()); !opened) {
            Engine::Log::Error("SendMail: " + opened.error());
        }
    });
}

void RegisterSendMail() {
    Engine::Reflect<SendMail>("SendMail")
        .Base<Engine::Component>()
        .Field("email", &SendMail::email)
        .Field("subject", &SendMail::subject)
        .Field("useParentalControl", &SendMail::useParentalControl)
        .Field("gatePurpose", &SendMail::gatePurpose)
        .Field("writingInstructions", &SendMail::writingInstructions)
        .Field("writingMessage", &SendMail::writingMessage)
        .Field("platform", &SendMail::platform)
        .Method("OnClick", &SendMail::OnClick);
}

} // namespace Brambleton::Tools
