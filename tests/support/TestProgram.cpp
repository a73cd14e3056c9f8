/*
 * Sets the identity first, then lets GoogleMock take its own flags out of the arguments, and hands
 * back the result of the run as exit code.
 */
#include "support/TestProgram.hpp"

#include "engine/io/Paths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int RunTestProgram(int argc, char** argv) {
    Engine::Paths::SetIdentity({.organisation = "Brambleton",
                                .application = "NookfinderTests",
                                .identifier = "com.brambleton.nookfinder",
                                .sourceContent = NOOKFINDER_SOURCE_CONTENT});
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
