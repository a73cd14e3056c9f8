#pragma once
// Facts about the device the program runs on.

#include "engine/platform/SystemLanguage.hpp"

namespace Engine {

class Device {
public:
    // The language the device is set to: the running engine's stand-in when its options name one (the
    // command line's --language, tests), else the first of the user's preferred locales, Unknown when
    // the system names none the platform knows.
    static SystemLanguage systemLanguage();
};

} // namespace Engine
