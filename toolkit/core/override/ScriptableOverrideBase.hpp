#pragma once
// Base of data assets of which a product may hold several of one kind (one per variant): every asset of a
// kind is found by resource lookup in the folder named after the kind, and each carries its own GUID and
// a mark for the kind's default. ScriptableOverride<T> adds the typed access.

#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/TypeRegistry.hpp"

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class ScriptableOverrideBase : public Engine::DataAsset {
public:
    // This asset is the default of its kind.
    bool IsDefault = false;
    // The asset's own identifier; empty until InitGUID.
    std::string GUID;
    // Authored as "id" (the C++ name would hide Object::id); nothing reads it.
    std::string authoredId;

    // Called once on each asset when GetDatas first gathers its kind.
    virtual void Init() {}
    // Gives GUID a new random identifier when it is empty.
    void InitGUID();

    // Every asset of kind T under Resources/<T's registered name>/, in load order (file names). The first
    // call for T loads them and runs Init on each; later calls return the same assets.
    template <typename T>
    static std::vector<T*> GetDatas() {
        static_assert(std::is_base_of_v<ScriptableOverrideBase, T>);
        std::vector<T*> datas;
        for (const Engine::Ref<ScriptableOverrideBase>& asset : Gathered(typeid(T), Engine::TypeOf<T>())) {
            if (auto* data = static_cast<T*>(asset.get())) {
                datas.push_back(data);
            }
        }
        return datas;
    }

protected:
    ScriptableOverrideBase() = default;

private:
    static const std::vector<Engine::Ref<ScriptableOverrideBase>>& Gathered(std::type_index kind,
                                                                            const Engine::TypeInfo* type);

    // By kind; emptied when the engine shuts down, since its assets go with it.
    static std::unordered_map<std::type_index, std::vector<Engine::Ref<ScriptableOverrideBase>>> _scriptables;
    static void Forget();
};

} // namespace Brambleton::Tools
