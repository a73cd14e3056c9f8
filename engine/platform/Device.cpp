/*
 * Answers questions about the host from SDL, the kernel and the running engine's options, with a
 * fallback when a source gives nothing. No result is cached, so each call asks again.
 */
#include "engine/platform/Device.hpp"

#include "engine/runtime/Runtime.hpp"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace Engine {

SystemLanguage Device::systemLanguage() {
    if (Runtime::HasCurrent() && Runtime::Current().options().systemLanguage.has_value()) {
        return *Runtime::Current().options().systemLanguage;
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return SystemLanguage::Unknown;
    }
    // SDL ends the list with an entry whose language is null, so an empty list yields Unknown. The
    // strings belong to the list, so the mapping has to finish before it is freed.
    const SystemLanguage language =
        locales[0].language != nullptr
            ? SystemLanguageFromLocale(locales[0].language,
                                       locales[0].country != nullptr ? locales[0].country : "")
            : SystemLanguage::Unknown;
    SDL_free(locales);
    return language;
}

std::string Device::deviceModel() {
    // Desktops name their model in the firmware tables the kernel publishes.
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (product && std::getline(product, model) && !model.empty()) {
        return model;
    }
    return "Unknown";
}

std::string Device::operatingSystem() {
    utsname system{};
    if (uname(&system) != 0) {
        return SDL_GetPlatform();
    }
    return std::string(SDL_GetPlatform()) + " " + system.release;
}

} // namespace Engine
