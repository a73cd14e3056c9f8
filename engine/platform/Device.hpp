#pragma once
// Facts about the device the program runs on.

#include "engine/platform/SystemLanguage.hpp"

#include <string>

namespace Engine {

class Device {
public:
    // The language the device is set to: the running engine's stand-in when its options name one (the
    // command line's --language, tests), else the first of the user's preferred locales, Unknown when
    // the system names none the platform knows.
    static SystemLanguage systemLanguage();
    // The device's model as its maker names it, "Unknown" when the system does not say.
    static std::string deviceModel();
    // The operating system and its version ("Linux 6.1.0-13-amd64").
    static std::string operatingSystem();
};

} // namespace Engine
