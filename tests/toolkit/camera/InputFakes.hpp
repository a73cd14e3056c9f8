#pragma once
// Stand-ins for the two roles of the input registry: a publisher that counts the registrations it gets,
// and a receiver that keeps every axis it is given; plus the identifier table that names the channels.

#include "toolkit/camera/InputGiver.hpp"
#include "toolkit/camera/InputReceiver.hpp"
#include "toolkit/camera/InterfaceRef.hpp"
#include "toolkit/core/guid/GUIDSelect.hpp"

#include "support/TempContent.hpp"

#include "engine/scene/Component.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace CameraTestSupport {

using Brambleton::Tools::GUIDSelect;
using Brambleton::Tools::InputGiver;
using Brambleton::Tools::InputReceiver;
using Brambleton::Tools::InterfaceRef;

// The default identifier table: ids "camera", "joystick", "parallax" named "Camera", "Joystick", "Parallax".
inline void WriteChannels(const TestSupport::TempContent& content) {
    content.Write("Resources/GUIDData/Channels.json", R"({"type": "GUIDData", "data": {"_data": [
        {"name": "Camera", "id": "camera"}, {"name": "Joystick", "id": "joystick"},
        {"name": "Parallax", "id": "parallax"}]}})");
}

inline GUIDSelect Channel(const std::string& id) {
    GUIDSelect select;
    select.value = id;
    return select;
}

class FakeGiver : public Engine::Component, public InputGiver {
public:
    GUIDSelect name;
    int registrations = 0;

    const GUIDSelect& GiverType() const override { return name; }
    const std::vector<InterfaceRef<InputReceiver>>& Receivers() const override { return receivers_; }
    void Register(InputReceiver& receiver) override {
        ++registrations;
        if (std::none_of(receivers_.begin(), receivers_.end(),
                         [&](const auto& held) { return held.Is(receiver); })) {
            receivers_.emplace_back(receiver);
        }
    }
    void Unregister(InputReceiver& receiver) override {
        std::erase_if(receivers_, [&](const auto& held) { return held.Is(receiver); });
    }
    void UpdateReceivers(Engine::Vector3 input) override {
        for (const auto& held : receivers_) {
            if (InputReceiver* receiver = held.get()) {
                receiver->InputAxis(input);
            }
        }
    }

private:
    std::vector<InterfaceRef<InputReceiver>> receivers_;
};

class AxisProbe : public Engine::Component, public InputReceiver {
public:
    GUIDSelect target;
    std::vector<Engine::Vector3> axes;

    const GUIDSelect& Target() const override { return target; }
    void InputAxis(Engine::Vector3 axis) override { axes.push_back(axis); }
};

} // namespace CameraTestSupport
