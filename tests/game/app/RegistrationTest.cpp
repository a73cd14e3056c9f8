// A program that registers a type name twice does not start, in every build, and says which two C++
// types took the name.
#include "app/Program.hpp"

#include "engine/data/Reflect.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Impostor {};

TEST(RegistrationTest, AStartWithATypeNameRegisteredTwiceIsRefusedNamingBothTypes) {
    // The start runs in a fresh copy of the test program: forked from a whole run, whose earlier tests
    // left worker threads behind, the child would end on their state instead of the start's answer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Engine::Reflect<Impostor>("GameManager");
            std::exit(Brambleton::Nookfinder::App::RunProgram(
                {"run", "--headless", "--scene", "Main_Menu", "--frames", "1"}));
        },
        ::testing::ExitedWithCode(1),
        "The type name 'GameManager' is registered by Brambleton::Nookfinder::GameManager and again by "
        "\\(anonymous namespace\\)::Impostor; the second is refused");
}

} // namespace
