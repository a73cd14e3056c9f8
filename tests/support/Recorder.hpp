#pragma once
// A component that writes each lifecycle call it gets to a shared journal, as "Name.Hook".

#include "engine/scene/Component.hpp"

#include <string>
#include <vector>

namespace TestSupport {

class Recorder : public Engine::Component {
public:
    static std::vector<std::string>& Journal();
    // The journal's entries since the last call, emptying it.
    static std::vector<std::string> Take();

    std::string label;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) const;
};

} // namespace TestSupport
