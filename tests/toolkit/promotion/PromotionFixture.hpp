#pragma once
// A promotion test's world: its own data folder, a loopback server, a headless engine, the log, and a
// listing of every file under the data folder to show what was (and was not) written.

#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/platform/UtcClock.hpp"
#include "engine/runtime/Harness.hpp"
#include "support/LoopbackServer.hpp"
#include "support/NetworkSteps.hpp"

#include "../../engine/io/TempFolder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace PromotionTests {

class PromotionFixture : public ::testing::Test {
protected:
    PromotionFixture() {
        Engine::Paths::SetPersistentDataPath(data.path() / "user");
        Engine::StoredSettings::Reset();
    }
    ~PromotionFixture() override {
        harness.reset();
        Engine::UtcClock::Set(std::nullopt);
        Engine::Paths::SetPersistentDataPath({});
        Engine::StoredSettings::Reset();
    }

    // A fresh engine, as a new run of the app.
    void NewRun() {
        harness.reset();
        harness.emplace();
    }

    bool StepUntil(const std::function<bool()>& condition) {
        return TestSupport::StepUntilReal(*harness, condition);
    }

    // Every file under the temporary folder (the data folder and beside it), relative to it.
    std::set<std::string> AllFiles() const {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
            if (entry.is_regular_file()) {
                files.insert(std::filesystem::relative(entry.path(), data.path()).string());
            }
        }
        return files;
    }

    const Engine::LogCapture& logs() const { return harness->logs(); }

    EngineTests::TempFolder data;
    TestSupport::LoopbackServer server;
    std::optional<Engine::Harness> harness{std::in_place};
};

} // namespace PromotionTests
