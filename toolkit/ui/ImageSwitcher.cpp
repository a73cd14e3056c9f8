/*
 * Draws pool indices one at a time and gives the matching sprites to the target images. Each draw
 * goes through NewPicture, which takes an index out of the available list and records it as used;
 * Refill rebuilds that list when it runs short. Single and full switches share both collections,
 * so each continues from where the other left off.
 */
#include "toolkit/ui/ImageSwitcher.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

#include <chrono>
#include <string>

namespace Brambleton::Tools {
namespace {

unsigned MillisecondOfNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Only the part within the current second is kept, so the seed is from 0 to 999.
    return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}
} // namespace

void ImageSwitcher::Awake() {
    _usedIndices.clear();
    _availableIndices.clear();
    _random.seed(MillisecondOfNow());
    if (targetImages.empty()) {
        Engine::Log::Warning("[ImageSwitcher] Aucun composant Image cible n'est assigné.");
    }
    if (imagePool.empty()) {
        Engine::Log::Warning("[ImageSwitcher] La liste d'images est vide.");
    }
    // An empty pool already has its own warning. With 5 slots and 3 pictures, at least two slots
    // must repeat one.
    if (!imagePool.empty() && imagePool.size() < targetImages.size()) {
        Engine::Log::Warning("[ImageSwitcher] Il y a plus d'images cibles (" +
                             std::to_string(targetImages.size()) + ") que d'images dans la liste (" +
                             std::to_string(imagePool.size()) + "). Des doublons sont inévitables.");
    }
}

void ImageSwitcher::OnEnable() {
    if (!imagePool.empty() && !targetImages.empty()) {
        SwitchAllImages();
    }
}

void ImageSwitcher::Start() {
    // Earlier draws are forgotten here: the whole pool is open again and each assigned slot gets a
    // fresh picture.
    _usedIndices.clear();
    _availableIndices.clear();
    Refill();
    for (const Engine::Ref<Engine::Image>& target : targetImages) {
        if (Engine::Image* image = target.get(); image != nullptr && !imagePool.empty()) {
            NewPicture(*image);
        }
    }
}

void ImageSwitcher::SwitchAllImages() {
    if (targetImages.empty() || imagePool.empty()) {
        return;
    }
    // Unassigned slots are counted too, although they draw nothing. If the list still runs out
    // midway, NewPicture refills it.
    if (_availableIndices.size() < targetImages.size()) {
        Refill();
    }
    for (const Engine::Ref<Engine::Image>& target : targetImages) {
        if (Engine::Image* image = target.get()) {
            NewPicture(*image);
        }
    }
}

void ImageSwitcher::SwitchSingleImage(int imageIndex) {
    if (imageIndex < 0 || imageIndex >= static_cast<int>(targetImages.size())) {
        return;
    }
    Engine::Image* image = targetImages[static_cast<std::size_t>(imageIndex)].get();
    // Checked before drawing, so that an unassigned slot does not use up a picture.
    if (image == nullptr || imagePool.empty()) {
        return;
    }
    if (_availableIndices.empty()) {
        Refill();
    }
    NewPicture(*image);
}

void ImageSwitcher::Refill() {
    _availableIndices.clear();
    const int pictures = static_cast<int>(imagePool.size());
    // In a pool of 3 with 0 and 2 used, only 1 becomes available; with all three used, 0, 1 and 2
    // do.
    const bool cycleDone = static_cast<int>(_usedIndices.size()) >= pictures;
    for (int index = 0; index < pictures; ++index) {
        if (cycleDone || !_usedIndices.contains(index)) {
            _availableIndices.push_back(index);
        }
    }
    if (_availableIndices.empty()) {
        _usedIndices.clear();
        for (int index = 0; index < pictures; ++index) {
            _availableIndices.push_back(index);
        }
    }
}

// The pool must not be empty, which the callers check: with no index to draw, the upper bound of
// size - 1 would wrap around.
void ImageSwitcher::NewPicture(Engine::Image& target) {
    if (_availableIndices.empty()) {
        Refill();
    }
    // Sequential mode keeps position 0. Refill lists indices in ascending order and erasing
    // preserves it, so pictures come in pool order.
    std::size_t position = 0;
    if (selectionMode == SelectionMode::Random) {
        std::uniform_int_distribution<std::size_t> draw(0, _availableIndices.size() - 1);
        position = draw(_random);
    }
    const int index = _availableIndices[position];
    _availableIndices.erase(_availableIndices.begin() + static_cast<std::ptrdiff_t>(position));
    _usedIndices.insert(index);
    target.sprite = imagePool[static_cast<std::size_t>(index)];
}

void RegisterImageSwitcher() {
    Engine::RegisterEnum<ImageSwitcher::SelectionMode>(
        {{"Sequential", ImageSwitcher::SelectionMode::Sequential},
         {"Random", ImageSwitcher::SelectionMode::Random}});
    Engine::Reflect<ImageSwitcher>("ImageSwitcher")
        .Base<Engine::Component>()
        .Field("selectionMode", &ImageSwitcher::selectionMode)
        .Field("imagePool", &ImageSwitcher::imagePool)
        .Field("targetImages", &ImageSwitcher::targetImages)
        .Method("SwitchAllImages", &ImageSwitcher::SwitchAllImages)
        .Method("SwitchSingleImage", &ImageSwitcher::SwitchSingleImage);
}

} // namespace Brambleton::Tools
