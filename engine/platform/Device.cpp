#include "engine/platform/Device.hpp"

#include "engine/runtime/Runtime.hpp"

#include <SDL.h>

namespace Engine {

SystemLanguage Device::systemLanguage() {
    if (Runtime::HasCurrent() && Runtime::Current().options().systemLanguage.has_value()) {
        return *Runtime::Current().options().systemLanguage;
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return SystemLanguage::Unknown;
    }
    const SystemLanguage language =
        locales[0].language != nullptr
            ? SystemLanguageFromLocale(locales[0].language,
                                       locales[0].country != nullptr ? locales[0].country : "")
            : SystemLanguage::Unknown;
    SDL_free(locales);
    return language;
}

} // namespace Engine
