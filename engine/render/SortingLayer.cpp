/*
 * Holds the one list of layer names shared by the whole program, where a name's index is both its
 * identifier and its place in the draw order.
 */
#include "engine/render/SortingLayer.hpp"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string>& List() {
    static std::vector<std::string> list{"Default"};
    return list;
}

} // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // Name lookups fall back on "Default", so it has to be present: {"Back", "Front"} becomes
    // {"Default", "Back", "Front"}, which moves "Back" from 0 to 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        names.insert(names.begin(), "Default");
    }
    List() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() {
    return List();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& list = List();
    const auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string_view SortingLayer::IDToName(int id) {
    const auto& list = List();
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? std::string_view(list[id]) : "Default";
}

} // namespace Engine
