// Every shipped text of every language, drawn as the game shows it, at 1280 x 720 and in portrait: the
// menu (with the development buttons), each of its pop-ups (each page of the information pages), and an
// act's title and its way back. Each text's ink must stay inside its own box, must not run under another
// control, and every letter must be in the font chain.

#include "toolkit/core/platform/PlatformIdentifier.hpp"
#include "toolkit/localization/TranslationAsset.hpp"
#include "toolkit/outbound/InfoMenu.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"
#include "toolkit/popup/PopUpBase.hpp"

#include "engine/input/Input.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FontChain.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Engine::Rect;
using Language = Engine::SystemLanguage;

// Ink is any pixel more than faintly covered; a pixel of give for the edges' smoothing.
constexpr std::uint8_t kInk = 48;
// Serves both checks: Within lets ink stick out by this much, and Overlap ignores a shared strip
// no wider or no higher than this.
constexpr float kGive = 1.0f;

// Walks from the object up to its root and puts each parent's name in front, giving a path such as
// "Canvas/Panel/Label" for the fault messages.
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.name();
    for (const Engine::Transform* up = object.transform()->parent(); up != nullptr; up = up->parent()) {
        path = up->gameObject()->name() + "/" + path;
    }
    return path;
}

// A rectangle of the object's own space in world space (the user interface neither turns nor skews).
Rect WorldOf(const Engine::RectTransform& area, Rect local) {
    const Engine::Vector3 low = area.TransformPoint({local.xMin(), local.yMin(), 0});
    const Engine::Vector3 high = area.TransformPoint({local.xMax(), local.yMax(), 0});
    // Two opposite corners are enough without rotation. Sorting them keeps the minimum below the
    // maximum even where a negative scale mirrors the object.
    return Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                            std::max(low.y, high.y));
}

// The part two rectangles share, or nothing when it is at most kGive wide or high. With x ranges
// 0..100 and 99..200 the strip is 1 wide and is dropped; with 98..200 it is 2 wide and counts.
// Rectangles that lie apart give a negative size and fall under the same test.
std::optional<Rect> Overlap(Rect a, Rect b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    if (xMax - xMin <= kGive || yMax - yMin <= kGive) {
        return std::nullopt;
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Where a text's ink lies, in the space of its own rectangle; none for a text that draws nothing.
std::optional<Rect> InkOf(const Engine::Text& text) {
    const Engine::TextPage::Region& picture = text.picture();
    if (picture.texture() == nullptr) {
        return std::nullopt;
    }
    const SDL_Surface* page = picture.texture()->surface();
    const SDL_Rect area = picture.area();
    // The bounds start inside out, so the first inked pixel sets all four. If right is still -1
    // after the scan, no pixel was inked.
    int left = area.w;
    int right = -1;
    int top = area.h;
    int bottom = -1;
    for (int row = 0; row < area.h; ++row) {
        // The picture is one area of a larger page, so rows are stepped by the page's pitch, which
        // may include padding, and start at the area's own offset.
        const auto* pixels = static_cast<const std::uint8_t*>(page->pixels) + (area.y + row) * page->pitch;
        for (int column = 0; column < area.w; ++column) {
            // Pixels are four bytes wide and the fourth is compared as the coverage.
            if (pixels[(area.x + column) * 4 + 3] > kInk) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    // Scales from the picture's pixels to the rectangle it is drawn in, which may differ in size.
    // A picture 100 pixels wide drawn from 0 to 50 gives 0.5 per pixel, so ink in columns 10 to 89
    // spans 5 to 45. The + 1 takes in the far edge of the last inked pixel. Rows count downwards
    // while y grows upwards, so the top row is measured from yMax.
    const Rect drawn = text.PictureRect();
    const float perPixelX = drawn.width / static_cast<float>(area.w);
    const float perPixelY = drawn.height / static_cast<float>(area.h);
    return Rect::MinMaxRect(drawn.xMin() + static_cast<float>(left) * perPixelX,
                            drawn.yMax() - static_cast<float>(bottom + 1) * perPixelY,
                            drawn.xMin() + static_cast<float>(right + 1) * perPixelX,
                            drawn.yMax() - static_cast<float>(top) * perPixelY);
}

// Both rectangles must be in the same space. With an outer range of 0..100, an inner range of
// -1..101 still passes and -2..100 does not.
bool Within(Rect inner, Rect outer) {
    return inner.xMin() >= outer.xMin() - kGive && inner.xMax() <= outer.xMax() + kGive &&
           inner.yMin() >= outer.yMin() - kGive && inner.yMax() <= outer.yMax() + kGive;
}

// The walk starts at the object itself, so an object counts as its own ancestor. A text placed
// directly on a button's object is therefore held by that button.
bool IsAncestor(const Engine::GameObject& maybe, const Engine::GameObject& of) {
    for (const Engine::Transform* up = of.transform(); up != nullptr; up = up->parent()) {
        if (up->gameObject() == &maybe) {
            return true;
        }
    }
    return false;
}

// What can be seen of an element: its world rectangle within the masks above it.
std::optional<Rect> Visible(const Engine::GameObject& object, Rect world) {
    // No clip means that no mask applies and the whole rectangle is seen. An empty result means
    // that a mask hides the element, or leaves no more than kGive of it in one direction.
    const std::optional<Rect> clip = Engine::RectMask2D::ClipRectFor(object);
    return clip ? Overlap(world, *clip) : std::optional<Rect>(world);
}

std::string Describe(Rect rect) {
    std::ostringstream out;
    out << "(" << rect.xMin() << ".." << rect.xMax() << ", " << rect.yMin() << ".." << rect.yMax() << ")";
    return out.str();
}

// Checks every shown text below `root`; the controls it must not run under are the shown buttons below
// `root` that do not hold the text. Returns how many texts it checked.
int CheckTexts(const Engine::GameObject& root, const std::string& screen, std::vector<std::string>& faults) {
    // Faults are added to the list rather than asserted, so that one run reports all of them. The
    // returned count lets callers notice a screen where no text was found, which would otherwise
    // pass without a fault.
    int checked = 0;
    std::vector<Engine::Text*> texts;
    root.GetComponentsInChildren(texts);
    std::vector<Engine::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    for (const Engine::Text* text : texts) {
        // Disabled, empty and fully transparent texts show nothing, so they are neither checked
        // nor counted.
        if (!text->isActiveAndEnabled() || text->text().empty() || text->color().a <= 0) {
            continue;
        }
        ++checked;
        const std::string where = screen + ": " + PathOf(*text->gameObject()) + " \"" + text->text() + "\"";
        // Asks for the font by the script and the letters of this very text, starting from the
        // text's own font, so the glyph check applies to the font chosen for it and not merely the
        // one assigned.
        Engine::Font* font =
            Engine::FontChain::Choose(text->font.get(), Engine::TextScript::Of(text->text()), text->text());
        if (font == nullptr || !Engine::FontChain::MissingGlyphs(*font, text->text()).empty()) {
            faults.push_back(where + ": letters missing from the font chain");
        }
        const std::optional<Rect> ink = InkOf(*text);
        const Engine::RectTransform* area = text->rectTransform();
        // A text without ink still counts as checked, and its letters have been tested above; only
        // the checks of position are left out.
        if (!ink || area == nullptr) {
            continue;
        }
        // Ink and box are both in the text's own space here, and masks are left out of account, so
        // ink that leaves its box is a fault even where a mask would hide it.
        if (!Within(*ink, area->rect())) {
            faults.push_back(where + ": ink " + Describe(*ink) + " outside its box " +
                             Describe(area->rect()));
        }
        // From here on the comparison is in world space, since a text and a button have different
        // local spaces. Ink that is masked away cannot run under anything.
        const std::optional<Rect> seen = Visible(*text->gameObject(), WorldOf(*area, *ink));
        if (!seen) {
            continue;
        }
        for (const Engine::Button* button : buttons) {
            const auto* control = dynamic_cast<const Engine::RectTransform*>(button->transform());
            // A button that holds the text is skipped, because a label is meant to lie on its own
            // button.
            if (!button->isActiveAndEnabled() || control == nullptr ||
                IsAncestor(*button->gameObject(), *text->gameObject())) {
                continue;
            }
            // The button is cut by its own masks too, so the part of a scrolled list that is out
            // of sight causes no fault.
            const std::optional<Rect> under =
                Visible(*button->gameObject(), WorldOf(*control, control->rect()));
            if (under && Overlap(*seen, *under)) {
                faults.push_back(where + ": ink runs under " + PathOf(*button->gameObject()));
            }
        }
    }
    return checked;
}

// Returns a borrowed pointer to the first root of that name, or null when there is none.
Engine::GameObject* RootNamed(const Engine::Scene& scene, const std::string& name) {
    for (const auto& root : scene.roots()) {
        if (root->name() == name) {
            return root.get();
        }
    }
    return nullptr;
}

// A screen size with the label that goes into fault messages and picture names.
struct Size {
    int width;
    int height;
    const char* name;
};

// One instance runs per language. The menu and act checks add to the same fault list over both
// screen sizes, and the test reports the list once at the end.
class TextFitTest : public ::testing::TestWithParam<Language> {
protected:
    // With NOOKFINDER_SHOTS set, a picture of each screen checked is kept there.
    void Keep(const std::string& screen) const {
        const char* folder = std::getenv("NOOKFINDER_SHOTS");
        if (graphics == nullptr || folder == nullptr) {
            return;
        }
        // Spaces become hyphens, so the screen "1280x720 menu" is kept as the language's number
        // followed by "-1280x720-menu.png". The number and the size keep the pictures of different
        // passes from overwriting each other.
        std::string name = LanguageCode() + "-" + screen + ".png";
        std::replace(name.begin(), name.end(), ' ', '-');
        EXPECT_TRUE(graphics->SaveScreenshot(std::filesystem::path(folder) / name).ok());
    }
    std::string LanguageCode() const { return std::to_string(static_cast<int>(GetParam())); }

    // The development flag and the screen size outlive the test, so they are put back here, which
    // also happens when an assertion has ended a check early.
    ~TextFitTest() override {
        Brambleton::Tools::PlatformIdentifier::SetDevelopmentBuild(false);
        Engine::Screen::SetSize(1280, 720);
    }

    // The menu and each of its pop-ups, shown one after another.
    void CheckMenu(Engine::Harness& harness, const std::string& screen) {
        Engine::Result<Engine::Scene*> menu = harness.LoadScene("Main_Menu");
        // A failed ASSERT leaves only this function; the caller still goes on to the act.
        ASSERT_TRUE(menu) << menu.error();
        harness.StepSeconds(2.0f);
        // The lower bound keeps an empty or half-built menu from passing merely because it has no
        // faults.
        EXPECT_GT(CheckTexts(*RootNamed(**menu, "Canvas"), screen + " menu", faults), 20);
        Keep(screen + " menu");
        // The gate comes up on first use.
        Brambleton::Tools::ParentalCheckManager::Instance();
        // Collected only after the gate has been called up above, or the gate would be missing
        // from the list.
        std::vector<Brambleton::Tools::PopUpBase*> popUps =
            Engine::SceneManager::Current().FindObjectsOfType<Brambleton::Tools::PopUpBase>();
        EXPECT_GE(popUps.size(), 4u) << "the exit, the rating request, the gate and the information pages";
        for (Brambleton::Tools::PopUpBase* popUp : popUps) {
            const std::string shown = screen + " " + popUp->gameObject()->name();
            // The qualified name calls the base class's Display even where the pop-up has its own
            // version.
            popUp->PopUpBase::Display();
            harness.StepSeconds(1.0f);
            if (auto* info = dynamic_cast<Brambleton::Tools::InfoMenu*>(popUp)) {
                EXPECT_EQ(info->_tabs.size(), 4u);
                for (const Engine::Ref<Engine::Button>& tab : info->_tabs) {
                    // Turns the page by raising the tab's click event directly, so no pointer
                    // position is needed and the page's layout cannot get in the way. The steps
                    // after it let the page change before its texts are measured.
                    tab->onClick.Invoke();
                    harness.Step(2);
                    const std::string page = shown + " " + tab->gameObject()->name();
                    EXPECT_GT(CheckTexts(*popUp->gameObject(), page, faults), 4) << page;
                    Keep(page);
                }
            } else {
                EXPECT_GT(CheckTexts(*popUp->gameObject(), shown, faults), 0) << shown;
                Keep(shown);
            }
            if (auto* gate = dynamic_cast<Brambleton::Tools::ParentalCheckManager*>(popUp)) {
                CheckEachPurpose(harness, *gate, shown);
            }
            // For the gate this comes after CheckEachPurpose has already hidden it, so hiding must
            // remain harmless on a pop-up that is not shown.
            popUp->ManualHide();
            harness.StepSeconds(1.0f);
        }
    }

    // The gate as each request shows it, saying what its answer opens.
    void CheckEachPurpose(Engine::Harness& harness, Brambleton::Tools::ParentalCheckManager& gate,
                          const std::string& shown) {
        // CheckMenu has the gate on display at this point; it is hidden first so that each request
        // below opens it anew.
        gate.ManualHide();
        harness.StepSeconds(1.0f);
        Brambleton::Tools::TranslationAsset* table = Brambleton::Tools::TranslationAsset::FromResources();
        ASSERT_NE(table, nullptr);
        int purposes = 0;
        for (const auto& category : table->categories) {
            for (const auto& entry : category.entries) {
                const std::string& name = entry.Name();
                // rfind with position 0 tests for a prefix. What remains are the entries of
                // "PopUps" that begin with "Gate", apart from the question and the note. Taking
                // them from the table means a new purpose is drawn without being listed here.
                if (category.Name() != "PopUps" || name.rfind("Gate", 0) != 0 || name == "GateQuestion" ||
                    name == "GateNote") {
                    continue;
                }
                Brambleton::Tools::LocalizedData purpose;
                purpose._reference = table;
                purpose._category = category.ID();
                purpose._entry = entry.ID();
                // The callback ignores the answer, since only the wording on the gate is of
                // interest.
                gate.NewControl([](bool) {}, purpose);
                harness.StepSeconds(1.0f);
                // CheckTexts passes over disabled texts, so without this line a purpose that never
                // appeared would go unnoticed.
                EXPECT_TRUE(gate.purpose->isActiveAndEnabled()) << name;
                CheckTexts(*gate.gameObject(), shown + " " + name, faults);
                Keep(shown + " " + name);
                gate.ManualHide();
                harness.StepSeconds(1.0f);
                ++purposes;
            }
        }
        // An exact count: adding or removing a purpose in the table needs this number changed too,
        // and a renamed prefix cannot quietly leave the loop with nothing to do.
        EXPECT_EQ(purposes, 5);
    }

    // An act's title as its intro shows it, and its question on the back key.
    void CheckAct(Engine::Harness& harness, const std::string& screen) {
        Engine::Result<Engine::Scene*> act = harness.LoadScene("Forest_Act_1");
        ASSERT_TRUE(act) << act.error();
        // Only two steps, so that the title is measured while the intro still shows it. The back
        // key is pressed much later, after eight more seconds.
        harness.Step(2);
        int title = 0;
        for (const auto& root : (*act)->roots()) {
            title += CheckTexts(*root, screen + " act", faults);
        }
        EXPECT_GT(title, 0) << "the intro's title";
        harness.StepSeconds(8.0f);
        harness.PressKey(Engine::KeyCode::Escape);
        harness.StepSeconds(1.0f);
        int question = 0;
        for (const auto& root :
             Engine::SceneManager::Current().FindObjectsOfType<Brambleton::Tools::PopUpBase>()) {
            // The search can also return pop-ups that are not displayed; only the one the key
            // brought up should add to the count.
            if (root->IsDisplayed()) {
                question += CheckTexts(*root->gameObject(), screen + " act, back key", faults);
            }
        }
        EXPECT_GT(question, 0) << "the question of the back key";
        Keep(screen + " act back key");
    }

    std::vector<std::string> faults;
    // Stays null unless pictures are wanted, and Keep then does nothing. It outlives the harness
    // it is attached to: each harness ends with its pass of the loop, while this is replaced in
    // the next pass or freed with the fixture.
    std::unique_ptr<Engine::RenderSystem> graphics;
};

TEST_P(TextFitTest, EveryTextStaysInItsBoxClearOfTheControlsWithAllItsLetters) {
    // Set before any scene is loaded, so that the menu is built with its development buttons.
    Brambleton::Tools::PlatformIdentifier::SetDevelopmentBuild(true);
    for (const Size size : {Size{1280, 720, "1280x720"}, Size{720, 1280, "720x1280"}}) {
        // The size is set before the harness is created, and each size gets a fresh harness, so no
        // layout carries over from the other orientation.
        Engine::Screen::SetSize(size.width, size.height);
        Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = GetParam()});
        // The checks read the pixels of the texts' own surfaces, so a renderer is created only for
        // keeping pictures.
        if (std::getenv("NOOKFINDER_SHOTS") != nullptr) {
            graphics = std::move(Engine::RenderSystem::CreateHeadless(size.width, size.height)).value();
            graphics->Attach(harness.runtime());
        }
        CheckMenu(harness, size.name);
        CheckAct(harness, size.name);
    }
    std::string all;
    for (const std::string& fault : faults) {
        all += "\n  " + fault;
    }
    // A single expectation prints the full list, one fault to a line.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    static const char* const names[] = {"English", "French", "Spanish", "German",
                                        "Arabic",  "Hebrew", "Chinese"};
    // The index is the position in the Values list below, not the value of the language, so both
    // lists must keep the same order and length. A language added only below would read past the
    // end of the names. GoogleTest accepts only letters, digits and underscores here, and each
    // name must be unique.
    return names[info.index];
}

// Makes one test per language, with the name from LanguageName as the last part of the test's
// name, so a single language can be picked with a filter ending in, for example, "/Arabic".
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TextFitTest,
                         ::testing::Values(Language::English, Language::French, Language::Spanish,
                                           Language::German, Language::Arabic, Language::Hebrew,
                                           Language::ChineseSimplified),
                         LanguageName);

} // namespace
