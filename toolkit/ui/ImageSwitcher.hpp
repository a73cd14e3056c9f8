#pragma once
// Fills a set of image slots with pictures drawn from a pool without showing a picture twice until the
// pool is used up, and draws again each time it is enabled.

#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace Brambleton::Tools {

class ImageSwitcher : public Engine::Component {
public:
    enum class SelectionMode : std::int32_t { Sequential = 0, Random = 1 };

    SelectionMode selectionMode = SelectionMode::Random;
    std::vector<Engine::Ref<Engine::Sprite>> imagePool;
    std::vector<Engine::Ref<Engine::Image>> targetImages;
    // Pool indices shown in the current cycle.
    std::set<int> _usedIndices;
    // Pool indices that may be drawn next, ascending when refilled.
    std::vector<int> _availableIndices;
    // Seeded with the millisecond of the local time when the component is created.
    std::minstd_rand _random;

    // A new picture in every slot, in order.
    void SwitchAllImages();
    // A new picture in one slot; an index outside the slots does nothing.
    void SwitchSingleImage(int imageIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Refill();
    void NewPicture(Engine::Image& target);
};

} // namespace Brambleton::Tools
