#pragma once
// The registry of interactions: a data asset listing interaction templates, and for each template name
// the live interaction controllers of that name, so that one selector can fire every copy.

#include "toolkit/core/override/ScriptableOverride.hpp"

#include "engine/core/Ref.hpp"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class InteractionController;

class InteractablePrefab : public ScriptableOverride<InteractablePrefab> {
public:
    using Instances = std::vector<Engine::Ref<InteractionController>>;

    // The interaction templates; their names are the keys.
    std::vector<Engine::Ref<InteractionController>> prefabs;
    // Live instances by template name; none until first built.
    std::optional<std::unordered_map<std::string, Instances>> keyValuePairs;

    // Rebuilds the keys from the templates, dropping every registered instance.
    void Init() override;
    // Adds a live instance under its name when that name is a key.
    void Register(InteractionController* controller);
    void Unregister(InteractionController* controller);
    // The instance's name when it is a key, else empty.
    std::string GetName(InteractionController* controller);
    // The live instances of a key, destroyed ones dropped first; null for a name that is not a key.
    Instances* GetTriggerInteraction(const std::string& name);
    // The first template of that name, or null.
    InteractionController* GetPrefabInteraction(const std::string& name) const;
    std::vector<std::string> GetNames();

private:
    // The keys are rebuilt when missing or when their count differs from the templates'.
    void EnsureBuilt();
};

} // namespace Brambleton::Tools
