/*
 * Turns a selection in a source bank into the two things a pool needs: the template to instantiate
 * and the key of its stack. Both come from the same index, so they agree while that index is
 * inside the bank.
 */
#include "toolkit/audio/DataEnum_AudioSourceBank.hpp"

#include "toolkit/audio/BankEntries.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Base = DataEnum<AudioSourceBank>;
} // namespace

DataEnum_AudioSourceBank::DataEnum_AudioSourceBank(AudioSourceBank* bank, std::string trigger) {
    item = bank;
    this->trigger = std::move(trigger);
    if (bank != nullptr) {
        index = BankEntries::IndexOf(bank->audioSources, this->trigger, index);
    }
}

std::string DataEnum_AudioSourceBank::Trigger() const {
    return PoolKey();
}

const std::string& DataEnum_AudioSourceBank::PoolKey() const {
    // With two templates in the bank, index 1 gives the second one's name even if `trigger` holds
    // another; index 2 finds no template and gives `trigger`.
    const Engine::GameObject* selected = init ? nullptr : Template();
    return selected != nullptr ? selected->name() : trigger;
}

Engine::GameObject* DataEnum_AudioSourceBank::Template() const {
    const AudioSourceBank* bank = Item();
    return bank != nullptr ? BankEntries::At(bank->audioSources, Index()) : nullptr;
}

void RegisterDataEnum_AudioSourceBank() {
    Engine::Reflect<Base>("DataEnum<AudioSourceBank>")
        .Field("init", &Base::init)
        .Field("item", &Base::item)
        .Field("trigger", &Base::trigger)
        .Field("index", &Base::index);
    Engine::Reflect<DataEnum_AudioSourceBank>("DataEnum_AudioSourceBank").Base<Base>();
}

} // namespace Brambleton::Tools
