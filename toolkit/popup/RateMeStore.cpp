/*
 * Lets the player pick stars, then leads low ratings to the mail panel and the others through the
 * gate to the store page. ButtonClicked() keeps the choice in clicked, Validate() branches on it,
 * and GoToStore() notes the visit in one of the dated records before opening the page. Init() must
 * run first: it names and loads those records, which CheckPrints() and SetPrint() rely on.
 */
#include "toolkit/popup/RateMeStore.hpp"

#include "toolkit/popup/PackedDate.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"

namespace Brambleton::Tools {
namespace {

using Self = RateMeStore;

using Settings = Engine::StoredSettings;
// Days after which a used record becomes free again.
constexpr int kYear = 365;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

// The first image, depth first, whose object's name contains "Full".
Engine::Image* FullImage(const Engine::GameObject& star) {
    // The match is case-sensitive. A star without such an image gives null, and ButtonClicked()
    // leaves it as it is.
    std::vector<Engine::Image*> images;
    star.GetComponentsInChildren(images, true);
    for (Engine::Image* image : images) {
        if (image->gameObject()->name().find("Full") != std::string::npos) {
            return image;
        }
    }
    return nullptr;
}

void OnClick(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (Engine::Button* live = button.get()) {
        live->onClick.AddListener(std::move(action));
    }
}

} // namespace

void RateMeStore::Init() {
    RateMeBase::Init();
    for (int index = 0; index < AVOID_SHOW_AFTER; ++index) {
        Print& record = prints[static_cast<std::size_t>(index)];
        // The name is also the stem of the stored keys, such as "it_0_printed" and "it_0_date";
        // SetPrint() builds the same ones.
        record.name = COUNT_NAME + "_" + std::to_string(index);
        record.printed = Settings::GetInt(record.name + "_printed", 0) != 0;
        const Engine::UtcDate date = PackedDate::Unpack(Settings::GetInt(record.name + "_date", 0));
        record.dayOfYear = date.dayOfYear;
        record.year = date.year;
    }
    const Engine::Ref<Self> self(this);
    // Wraps a method in a listener that holds a Ref and does nothing once the pop-up has gone.
    auto call = [self](void (Self::*method)()) {
        return [self, method] {
            if (Self* popUp = self.get()) {
                (popUp->*method)();
            }
        };
    };
    // An empty entry or a star without a button is skipped but keeps its index, so the later stars
    // still report their own position.
    for (std::size_t star = 0; star < stars.size(); ++star) {
        Engine::Button* button =
            stars[star] != nullptr ? stars[star]->GetComponentInChildren<Engine::Button>(true) : nullptr;
        if (button != nullptr) {
            button->onClick.AddListener([self, star] {
                if (Self* popUp = self.get()) {
                    popUp->ButtonClicked(static_cast<int>(star));
                }
            });
        }
    }
    // No star chosen yet: -1 is below each index, so the full images are switched off.
    ButtonClicked(-1);
    OnClick(validate, call(&Self::Validate));
    OnClick(rateMeNow, [self] {
        if (Self* popUp = self.get()) {
            popUp->ManualHide();
            popUp->AskRateMe();
        }
    });
    OnClick(remindMeLater, call(&Self::RemindMeLater));
    OnClick(sendMail, call(&Self::ManualHide));
    OnRequestRateMeEnd.push_back([self](bool success, const std::string&, RateOrigin) {
        // Only an opened page sets NEVER; after a failure the earlier status stays.
        if (Self* popUp = self.get(); popUp != nullptr && success) {
            popUp->SetStatus(WaitPopUp::NEVER);
            if (Engine::Result<void> saved = Settings::Save(); !saved) {
                Engine::Log::Error("RateMeStore: " + saved.error());
            }
        }
    });
}

void RateMeStore::ButtonClicked(int index) {
    clicked = index;
    for (std::size_t star = 0; star < stars.size(); ++star) {
        if (stars[star] == nullptr) {
            continue;
        }
        if (Engine::Image* full = FullImage(*stars[star])) {
            // Indexes start at 0, so a click on the third star gives 2 and fills stars 0, 1 and 2.
            full->gameObject()->SetActive(clicked >= static_cast<int>(star));
        }
    }
}

void RateMeStore::Validate() {
    // clicked counts from 0: with contactStars at 3, the first three stars (0 to 2) lead to the
    // mail panel and the fourth (3) to the store. Validating with no star chosen, -1, takes the
    // mail branch as well.
    if (clicked < contactStars) {
        SetActive(rateMePanel, false);
        SetActive(mailPanel, true);
        return;
    }
    GoToStore();
}

void RateMeStore::GoToStore() {
    ManualHide();
    // OpenStorePage() is called directly because the gate has just been passed; StorePage() could
    // ask it again. The record is written before the page opens, so it marks the attempt and not
    // its success.
    WhenGatePasses([this] {
        UsePrint();
        OpenStorePage();
    });
}

// Finds the first free record, or -1 when each one was used within the last kYear days. It is not
// a pure query: an expired record is cleared and stored on the way.
int RateMeStore::CheckPrints() {
    for (int index = 0; index < AVOID_SHOW_AFTER; ++index) {
        Print& record = prints[static_cast<std::size_t>(index)];
        if (!record.printed) {
            return index;
        }
        // A record from day 45 of 2025 is 365 days old on day 45 of 2026 and is freed; a day
        // earlier, at 364, it is still taken.
        if (PackedDate::DaysBetween({record.year, record.dayOfYear}, _date) >= kYear) {
            record.printed = false;
            SetPrint(record);
            return index;
        }
    }
    return -1;
}

void RateMeStore::UsePrint() {
    const int index = CheckPrints();
    // With no free record nothing is noted, yet GoToStore() still opens the page.
    if (index < 0) {
        return;
    }
    Print& record = prints[static_cast<std::size_t>(index)];
    record.printed = true;
    record.dayOfYear = _date.dayOfYear;
    record.year = _date.year;
    SetPrint(record);
}

// Writes the flag and the packed date together, then saves, so that Init() reads a matching pair
// next time.
void RateMeStore::SetPrint(const Print& record) {
    Settings::SetInt(record.name + "_printed", record.printed ? 1 : 0);
    Settings::SetInt(record.name + "_date", PackedDate::Pack({record.year, record.dayOfYear}));
    if (Engine::Result<void> saved = Settings::Save(); !saved) {
        Engine::Log::Error("RateMeStore: " + saved.error());
    }
}

void RateMeStore::AskRateMe_NoControl() {
    Display();
    // Hide() switched this panel off, so each new showing has to switch it on.
    SetActive(rateMePanel, true);
}

void RateMeStore::Hide() {
    // The base goes first: it ends the display and clears _gatePassed. The panels are then reset
    // so that the next showing does not begin on the mail panel.
    RateMeBase::Hide();
    SetActive(rateMePanel, false);
    SetActive(requesterPanel, false);
    SetActive(mailPanel, false);
}

void RegisterRateMeStore() {
    Engine::Reflect<Self>("RateMeStore")
        .Base<RateMeBase>()
        .Field("requesterPanel", &Self::requesterPanel)
        .Field("rateMeNow", &Self::rateMeNow)
        .Field("remindMeLater", &Self::remindMeLater)
        .Field("mailPanel", &Self::mailPanel)
        .Field("sendMail", &Self::sendMail)
        .Field("rateMePanel", &Self::rateMePanel)
        .Field("stars", &Self::stars)
        .Field("contactStars", &Self::contactStars)
        .Field("validate", &Self::validate)
        .Field("reviewPanel", &Self::reviewPanel)
        .Field("review", &Self::review)
        .Method("ButtonClicked", &Self::ButtonClicked);
}

} // namespace Brambleton::Tools
