/*
 * Builds the two legacy selectors from a bank and a name, and resolves them back to a clip or an
 * emitter template. The constructors turn the name into an index; Clip and Template then go by
 * bank and index, and answer none without a bank.
 */
#include "toolkit/audio/legacy/DataEnum_ClipBank.hpp"
#include "toolkit/audio/legacy/DataEnum_SourceBank.hpp"

#include "toolkit/audio/BankEntries.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
template <typename T>
bool RegisterBase(const std::string& name) {
    using Base = DataEnum<T>;
    Engine::Reflect<Base>(name)
        .Field("init", &Base::init)
        .Field("item", &Base::item)
        .Field("trigger", &Base::trigger)
        .Field("index", &Base::index);
    return true;
}
} // namespace

DataEnum_ClipBank::DataEnum_ClipBank(ClipBank* bank, std::string trigger) {
    item = bank;
    this->trigger = std::move(trigger);
    if (bank != nullptr) {
        // `index` goes in as the fallback, so an unmatched name leaves it at 0 while `trigger`
        // still holds that name. The lookup reads the member because the parameter has been moved
        // from.
        index = BankEntries::IndexOf(bank->audioClips, this->trigger, index);
    }
}

Engine::AudioClip* DataEnum_ClipBank::Clip() const {
    const ClipBank* bank = Item();
    return bank != nullptr ? BankEntries::At(bank->audioClips, Index()) : nullptr;
}

int DataEnum_ClipBank::ClipCount() const {
    const ClipBank* bank = Item();
    return bank != nullptr ? static_cast<int>(bank->audioClips.size()) : 0;
}

DataEnum_SourceBank::DataEnum_SourceBank(SourceBank* bank, std::string trigger) {
    item = bank;
    this->trigger = std::move(trigger);
    if (bank != nullptr) {
        index = BankEntries::IndexOf(bank->audioSources, this->trigger, index);
    }
}

Engine::GameObject* DataEnum_SourceBank::Template() const {
    const SourceBank* bank = Item();
    return bank != nullptr ? BankEntries::At(bank->audioSources, Index()) : nullptr;
}

void RegisterDataEnums() {
    // The two selectors registered below name these instantiations as their bases.
    RegisterBase<ClipBank>("DataEnum<ClipBank>");
    RegisterBase<SourceBank>("DataEnum<SourceBank>");
    Engine::Reflect<DataEnum_ClipBank>("DataEnum_ClipBank").Base<DataEnum<ClipBank>>();
    Engine::Reflect<DataEnum_SourceBank>("DataEnum_SourceBank").Base<DataEnum<SourceBank>>();
}

} // namespace Brambleton::Tools
