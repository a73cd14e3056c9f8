#pragma once
// What the running build is: the platform it targets (store and link choices compare against it) and
// whether it is a development build.

#include "toolkit/core/platform/Platform.hpp"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Brambleton::Tools {

class PlatformIdentifier {
public:
    // Android builds target Android; Windows and iOS builds their own platform. Desktop Linux builds are
    // where the Android game is developed and tested, so they stand in for Android.
#if defined(__ANDROID__)
    static constexpr Platform platform = Platform::ANDROID;
#elif defined(_WIN32)
    static constexpr Platform platform = Platform::PC_WINDOWS;
#elif defined(__APPLE__) && TARGET_OS_IOS
    static constexpr Platform platform = Platform::IOS;
#else
    static constexpr Platform platform = Platform::ANDROID;
#endif

    // Off unless the application turns it on (its development option).
    static bool IsDevelopmentBuild() {
        return developmentBuild_;
    }
    static void SetDevelopmentBuild(bool development) {
        developmentBuild_ = development;
    }

private:
    static inline bool developmentBuild_ = false;
};

} // namespace Brambleton::Tools
