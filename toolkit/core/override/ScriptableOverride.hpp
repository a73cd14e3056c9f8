#pragma once
// Typed access to the assets of one overridable kind T, and the choice of its default: the first asset
// marked IsDefault, else the first asset, which then gets the mark.

#include "toolkit/core/override/ScriptableOverrideBase.hpp"

#include <vector>

namespace Brambleton::Tools {

template <typename T>
class ScriptableOverride : public ScriptableOverrideBase {
public:
    // The chosen default of the kind; forgotten when it loses its mark or is destroyed.
    static inline Engine::Ref<T> defaultData;

    static std::vector<T*> GetDatas() { return ScriptableOverrideBase::GetDatas<T>(); }

    // The default asset of the kind, null when the kind has no asset. Only one asset keeps the mark: any
    // later asset also marked default loses it.
    static T* GetDefaultData() {
        if (defaultData.get() != nullptr && !defaultData->IsDefault) {
            defaultData = nullptr;
        }
        if (defaultData.get() == nullptr) {
            const std::vector<T*> datas = GetDatas();
            for (T* data : datas) {
                if (!data->IsDefault) {
                    continue;
                }
                if (defaultData.get() == nullptr) {
                    defaultData = data;
                } else {
                    data->IsDefault = false;
                }
            }
            if (defaultData.get() == nullptr && !datas.empty()) {
                defaultData = datas.front();
                datas.front()->IsDefault = true;
            }
        }
        return defaultData.get();
    }

protected:
    ScriptableOverride() = default;
};

} // namespace Brambleton::Tools
