// The grown-ups' outbound actions: each asks the parental gate first and opens or copies nothing on a
// wrong answer; the mail's address and body; sharing on a desktop; the information pop-up's tabs.

#include "tests/toolkit/popup/PopUpScene.hpp"

#include "toolkit/outbound/InfoMenu.hpp"
#include "toolkit/outbound/LaunchLink.hpp"
#include "toolkit/outbound/SendMail.hpp"
#include "toolkit/outbound/ShareAppLink.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/Device.hpp"

#include <functional>

namespace PopUpTest {
namespace {

using namespace Brambleton::Tools;

// Builds a tappable button at the given x. The raycast target lets the tap land on it, and a fade
// of 0 leaves no colour transition running. The component text follows a comma, so it must not be
// empty. Callers place the buttons 150 apart, which leaves 30 between widths of 120.
std::string TapButton(const std::string& name, float x, const std::string& components,
                      const std::string& children = "") {
    return Element(
        name, R"("anchoredPosition": [)" + std::to_string(x) + R"(, -250], "sizeDelta": [120, 80])",
        R"({"type": "Image", "raycastTarget": true}, {"type": "Button", "colors": {"fadeDuration": 0}}, )" +
            components,
        children);
}

// Replaces the application's URL opener and clipboard writer with recorders, so an action shows up
// as an entry in a list and nothing leaves the test.
class OutboundTest : public PopUpScene {
protected:
    OutboundTest() {
        Engine::Application::SetUrlOpener([this](const std::string& url) -> Engine::Result<void> {
            opened.push_back(url);
            return {};
        });
        Engine::Application::SetClipboardWriter([this](const std::string& text) -> Engine::Result<void> {
            copied.push_back(text);
            return {};
        });
        // The note starts inactive, so finding it active later means that sharing has shown it.
        const std::string copiedNote =
            R"({"name": "Copied", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "Link copied"}]})";
        const std::string buttons =
            TapButton(
                "Link", -450,
                R"({"type": "LaunchLink", "removeOnCreate": false, "link": "https://example.com/help"})") +
            ", " + TapButton("Mail", -300, R"({"type": "SendMail", "email": "support@example.com"})") + ", " +
            TapButton("Share", -150, R"({"type": "ShareAppLink", "copiedMessage": "Menu/Share/Copied"})",
                      copiedNote);
        const std::string menu = ScaledCanvas("Menu", buttons);
        // The linker holds the store address that the share button copies; the button itself
        // carries none.
        LoadObjects(
            Gate() + ", " + menu + ", " +
            Holder(
                "Linker",
                R"({"type": "RateMe_Linker", "_storeLinks": [{"platform": 4, "link": "https://play.google.com/store/apps/details?id=com.brambleton.nookfinder"}]})"));
    }
    // Both hooks belong to the application and capture this fixture, so they must be emptied
    // before it is gone.
    ~OutboundTest() override {
        Engine::Application::SetUrlOpener({});
        Engine::Application::SetClipboardWriter({});
    }

    // Runs the action, answers the gate with that year (a close after a wrong one) and lets it close.
    void Through(const std::function<void()>& action, int year) {
        action();
        harness.Step();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(ParentalCheckManager::Instance()->IsDisplayed()) << "the gate asks first";
        EXPECT_TRUE(opened.empty() && copied.empty()) << "nothing before the answer";
        TypeYear(year);
        // The gate checks the year 0.15 s after the last digit, so 0.2 s is enough for a verdict.
        harness.StepSeconds(0.2f);
        // A right year has started the closing by now. A wrong one leaves the gate open, and it
        // must be closed by hand before the caller hears the refusal.
        if (ParentalCheckManager::Instance()->IsDisplayed() &&
            !ParentalCheckManager::Instance()->IsClosing()) {
            Tap("Gate/Panel/Close");
        }
        // The answer reaches the caller when the gate has finished closing, so this wait must
        // outlast the closing delay.
        harness.StepSeconds(0.7f);
    }

    std::vector<std::string> opened;
    std::vector<std::string> copied;
};

TEST_F(OutboundTest, EveryOutboundActionOpensNothingOnAWrongAnswerAndOpensOnARightOne) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<bool()> done;
    };
    // Each check asks for exactly one entry, so an action that ran twice would fail too.
    const Case cases[] = {
        {"web link", [this] { Tap("Menu/Link"); }, [this] { return opened.size() == 1; }},
        {"mail", [this] { Tap("Menu/Mail"); }, [this] { return opened.size() == 1; }},
        {"share", [this] { Tap("Menu/Share"); }, [this] { return copied.size() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        copied.clear();
        // With the gate's year at 2026, 2020 makes a child of 6 and 1980 an adult of 46. The wrong
        // answer goes first, so the right one also shows that a refusal does not block a later
        // attempt.
        Through(c.act, 2020);
        // Two more frames give an action that follows the answer late the time to show itself.
        harness.Step(2);
        EXPECT_TRUE(opened.empty()) << c.name;
        EXPECT_TRUE(copied.empty()) << c.name;
        Through(c.act, 1980);
        harness.Step(2);
        EXPECT_TRUE(c.done()) << c.name;
    }
}

TEST_F(OutboundTest, TheWebLinkOpensOnlyStoreAndHttpsAddresses) {
    auto* link = Get<LaunchLink>("Menu/Link");
    // Without the gate OnClick acts at once, so the test needs no frames between clicks.
    link->useParentalControl = false;
    // One address for each way to be refused: empty, plain http, a script, a local file, and https
    // with nothing after the scheme.
    for (const char* refused :
         {"", "http://example.com", "javascript:alert(1)", "file:///etc/passwd", "https://"}) {
        link->link = refused;
        link->OnClick();
    }
    EXPECT_TRUE(opened.empty());
    link->link = "market://details?id=app";
    link->OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=app"});
}

TEST_F(OutboundTest, TheMailCarriesTheSubjectAndTheDeviceEscaped) {
    auto* mail = Get<SendMail>("Menu/Mail");
    EXPECT_EQ(mail->infos, "[Write your message above this line]\n" + std::string(74, '-') +
                               "\nDevice = " + Engine::Device::deviceModel() +
                               "\nOS = " + Engine::Device::operatingSystem() + "\n");
    // A short text with a plus and a space pins the escaping: the plus becomes %2B and the space
    // %20, not a plus, which a mail program could show literally.
    mail->infos = "a+b c";
    EXPECT_EQ(mail->MailAddress(), "mailto:support@example.com?subject=Bug%20Android&body=a%2Bb%20c");
}

TEST_F(OutboundTest, SharingOnADesktopPutsTheStoreLinkOnTheClipboardAndSaysSo) {
    Get<ShareAppLink>("Menu/Share")->useParentalControl = false;
    Tap("Menu/Share");
    harness.Step();
    // The copied text is the address given to the linker when the scene was loaded.
    EXPECT_EQ(copied, std::vector<std::string>{
                          "https://play.google.com/store/apps/details?id=com.brambleton.nookfinder"});
    EXPECT_TRUE(Find("Menu/Share/Copied")->activeSelf());
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Info, "on the clipboard"));
    // The note takes itself away; 3.1 s is enough for its display time to run out.
    harness.StepSeconds(3.1f);
    EXPECT_FALSE(Find("Menu/Share/Copied")->activeSelf());
}

} // namespace
} // namespace PopUpTest
