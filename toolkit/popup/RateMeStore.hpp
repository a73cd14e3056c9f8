#pragma once
// The star-rating pop-up: one to five stars; below `contactStars` the contact panel shows (a mail), from
// there on the store page opens. Opens only through AskRateMe_NoControl. The store page is opened at
// most once a year per record, three records ("it_0" to "it_2") kept in the stored settings.

#include "toolkit/popup/Print.hpp"
#include "toolkit/popup/RateMeBase.hpp"

#include <array>

namespace Brambleton::Tools {

class RateMeStore : public RateMeBase {
public:
    static inline const std::string COUNT_NAME = "it";
    static constexpr int AVOID_SHOW_AFTER = 3;

    Engine::Ref<Engine::GameObject> requesterPanel;
    Engine::Ref<Engine::Button> rateMeNow;
    Engine::Ref<Engine::Button> remindMeLater;
    Engine::Ref<Engine::GameObject> mailPanel;
    Engine::Ref<Engine::Button> sendMail;
    Engine::Ref<Engine::GameObject> rateMePanel;
    std::vector<Engine::Ref<Engine::GameObject>> stars;
    int contactStars = 3;
    Engine::Ref<Engine::Button> validate;
    Engine::Ref<Engine::GameObject> reviewPanel;
    Engine::Ref<Engine::Button> review;

    int OffsetCanvas() const override { return PopUpBase::OffsetCanvas() - 2; }
    void Init() override;

    void AskRateMe_NoControl() override;
    // Lights the stars 0 to index.
    void ButtonClicked(int index);

    int Clicked() const { return clicked; }
    const std::array<Print, AVOID_SHOW_AFTER>& Prints() const { return prints; }

protected:
    void Hide() override;

private:
    void Validate();
    void GoToStore();
    // The first record free, or used a year ago or more (freed then); -1 when none.
    int CheckPrints();
    void UsePrint();
    void SetPrint(const Print& record);

    std::array<Print, AVOID_SHOW_AFTER> prints;
    int clicked = -1;
};

} // namespace Brambleton::Tools
