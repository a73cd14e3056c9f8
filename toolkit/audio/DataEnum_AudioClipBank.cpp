/*
 * Looks a clip's name up once, on construction, and from then on resolves the clip by index alone.
 */
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"

#include "toolkit/audio/BankEntries.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Base = DataEnum<AudioClipBank>;
} // namespace

DataEnum_AudioClipBank::DataEnum_AudioClipBank(AudioClipBank* bank, std::string trigger) {
    item = bank;
    this->trigger = std::move(trigger);
    if (bank != nullptr) {
        // The current index is passed as the fallback, so an unknown name leaves it unchanged. The
        // search must use the member, because the parameter of the same name has been moved from.
        index = BankEntries::IndexOf(bank->audioClips, this->trigger, index);
    }
}

Engine::AudioClip* DataEnum_AudioClipBank::Clip() const {
    const AudioClipBank* bank = Item();
    return bank != nullptr ? BankEntries::At(bank->audioClips, Index()) : nullptr;
}

void RegisterDataEnum_AudioClipBank() {
    Engine::Reflect<Base>("DataEnum<AudioClipBank>")
        .Field("init", &Base::init)
        .Field("item", &Base::item)
        .Field("trigger", &Base::trigger)
        .Field("index", &Base::index);
    Engine::Reflect<DataEnum_AudioClipBank>("DataEnum_AudioClipBank").Base<Base>();
}

} // namespace Brambleton::Tools
