#pragma once
// The mail-to-support button: opens a "mailto:" address with a subject and a body that tells the writer
// where to type and carries the device's model and system, behind the parental gate.

#include "toolkit/localization/LocalizedData.hpp"

#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::Tools {

class SendMail : public Engine::Component {
public:
    // The resource path of an optional text appended to every mail body.
    static inline const std::string infoLocation = "mailinfo";

    std::string email;
    std::string subject = "Bug";
    bool useParentalControl = true;
    // What the parental gate says the answer opens.
    LocalizedData gatePurpose;
    LocalizedData writingInstructions;
    std::string writingMessage = "[Write your message above this line]";
    std::string infos;
    std::string platform = "Android";

    void OnClick();
    // The address that a click opens.
    std::string MailAddress() const;

protected:
    void Awake() override;
    // Appended at the end of the body.
    virtual std::string BodyComplement() const { return {}; }
};

} // namespace Brambleton::Tools
