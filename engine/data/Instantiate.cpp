/*
 * Copies a tree of objects in two passes, then hands the copy to a parent or to the active scene.
 * The first pass makes bare objects and components and notes in one CopyContext which original id
 * became which new object. The second copies registered fields between the paired components,
 * looking references up in that context. The order matters: a reference whose target had no entry
 * yet would keep pointing at the original.
 */
#include "engine/data/Instantiate.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {
namespace {

// Makes the objects and components of the copy, recording which original each one copies.
std::unique_ptr<GameObject> CopyStructure(const GameObject& original, CopyContext& context,
                                          std::vector<std::pair<const Component*, Component*>>& pairs) {
    // The constructor takes the transform's type, so a special transform has to be chosen here; an
    // unregistered one becomes a plain Transform.
    const TypeInfo* transformType = original.transform()->typeInfo();
    auto copy = std::make_unique<GameObject>(
        original.name(), transformType != nullptr ? *transformType : *TypeOf<Transform>());
    copy->SetActive(original.activeSelf());
    copy->tag = original.tag;
    copy->layer = original.layer;
    context.remap[original.id()] = copy.get();
    const auto& components = original.components();
    // The transform is the first component and the copy is born with one, so it is paired rather
    // than added, and the loop below starts at 1.
    pairs.emplace_back(components.front().get(), copy->transform());
    context.remap[components.front()->id()] = copy->transform();
    for (std::size_t index = 1; index < components.size(); ++index) {
        const Component& component = *components[index];
        const TypeInfo* type = component.typeInfo();
        Component* made = type != nullptr ? copy->AddComponent(*type) : nullptr;
        // A skipped component gets no remap entry, so references to it keep pointing at the
        // original's.
        if (made == nullptr) {
            Log::Error("Instantiate: a component of " + original.name() +
                       " is not registered and was not copied");
            continue;
        }
        made->SetEnabled(component.enabled());
        context.remap[component.id()] = made;
        pairs.emplace_back(&component, made);
    }
    for (const auto& child : original.children()) {
        copy->AddChild(CopyStructure(*child, context, pairs));
    }
    return copy;
}

} // namespace

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
    CopyContext context;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::unique_ptr<GameObject> copy = CopyStructure(original, context, pairs);
    for (const auto& pair : pairs) { // not a structured binding: clang 14 cannot capture one
        if (const TypeInfo* type = pair.first->typeInfo()) {
            type->ForEachField([&](const FieldInfo& field) { field.copy(pair.first, pair.second, context); });
        }
    }
    return copy;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    std::unique_ptr<GameObject> copy = CloneTree(original);
    if (parent != nullptr) {
        return parent->gameObject()->AddChild(std::move(copy));
    }
    return SceneManager::Current().GetActiveScene()->AddRoot(std::move(copy));
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    std::unique_ptr<GameObject> copy = CloneTree(original);
    // Placed before it joins the scene, so that its Awake already sees where it is.
    Transform* placed = copy->transform();
    if (parent == nullptr) {
        placed->SetLocalPosition(position);
        placed->SetLocalRotation(rotation);
        return SceneManager::Current().GetActiveScene()->AddRoot(std::move(copy));
    }
    // World placement becomes local: the parent's rotation times the local one must give the
    // wanted one. Under a parent turned 90 degrees about Y, a wanted 90 degrees about Y leaves no
    // local turn.
    placed->SetLocalPosition(parent->InverseTransformPoint(position));
    placed->SetLocalRotation(Quaternion::Inverse(parent->rotation()) * rotation);
    return parent->gameObject()->AddChild(std::move(copy));
}

} // namespace Engine
