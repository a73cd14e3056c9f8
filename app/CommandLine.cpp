#include "app/CommandLine.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <utility>

namespace Brambleton::Nookfinder::App {
namespace {

template <typename Number>
Engine::Result<Number> ParseNumber(const std::string& option, const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return Engine::Fail(option + " wants a whole number, got '" + text + "'");
    }
    return value;
}

// The options each subcommand takes; those that take a value are listed in kValueOptions.
struct CommandOptions {
    std::string_view command;
    std::vector<std::string_view> options;
};

const std::vector<CommandOptions>& Commands() {
    static const std::vector<CommandOptions> commands{
        {"play",
         {"--fullscreen", "--dev", "--headless", "--scene", "--size", "--content", "--data-dir", "--seed",
          "--language"}},
        {"run",
         {"--headless", "--scene", "--frames", "--content", "--data-dir", "--seed", "--screenshot",
          "--max-texture", "--size", "--language"}},
        {"autoplay",
         {"--scene", "--until", "--story", "--screenshots", "--size", "--content", "--data-dir", "--seed",
          "--language"}},
        {"check-content", {"--content", "--fix"}},
        {"progress", {"--data-dir", "--reset", "--unlock-all"}},
        {"monkey", {"--events", "--seed", "--data-dir", "--content"}},
    };
    return commands;
}

constexpr std::array<std::string_view, 13> kValueOptions{
    "--events", "--language", "--max-texture", "--size",        "--scene", "--content", "--data-dir",
    "--seed",   "--frames",   "--screenshot",  "--screenshots", "--until", "--story"};

const CommandOptions* FindCommand(const std::string& name) {
    for (const CommandOptions& command : Commands()) {
        if (command.command == name) {
            return &command;
        }
    }
    return nullptr;
}

bool Takes(const CommandOptions& command, const std::string& option) {
    return std::find(command.options.begin(), command.options.end(), option) != command.options.end();
}

bool IsKnownOption(const std::string& option) {
    return std::any_of(Commands().begin(), Commands().end(),
                       [&option](const CommandOptions& command) { return Takes(command, option); });
}

bool TakesValue(const std::string& option) {
    return std::find(kValueOptions.begin(), kValueOptions.end(), option) != kValueOptions.end();
}

bool IsHelp(const std::string& argument) {
    return argument == "-h" || argument == "--help" || argument == "help";
}

// The languages the game ships, by the code --language takes.
Engine::Result<Engine::SystemLanguage> LanguageOf(const std::string& code) {
    for (const char* shipped : {"en", "fr", "es", "de", "ar", "he", "zh"}) {
        if (code == shipped) {
            return Engine::SystemLanguageFromLocale(code);
        }
    }
    return Engine::Fail("--language wants en, fr, es, de, ar, he or zh, got '" + code + "'");
}

// "WIDTHxHEIGHT", each from 64 to 8192 pixels: a phone or a tablet, either way up.
Engine::Result<std::pair<int, int>> ParseSize(const std::string& value) {
    int width = 0;
    int height = 0;
    char separator = 0;
    char rest = 0;
    if (std::sscanf(value.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 || separator != 'x' ||
        width < 64 || height < 64 || width > 8192 || height > 8192) {
        return Engine::Fail("--size wants WIDTHxHEIGHT in pixels (64 to 8192 each), got '" + value + "'");
    }
    return std::pair{width, height};
}

// The switch an option without a value turns on.
bool& FlagOf(CommandLine& line, const std::string& option) {
    if (option == "--headless") {
        return line.headless;
    }
    if (option == "--reset") {
        return line.reset;
    }
    if (option == "--unlock-all") {
        return line.unlockAll;
    }
    if (option == "--fullscreen") {
        return line.fullscreen;
    }
    if (option == "--fix") {
        return line.fix;
    }
    return line.dev;
}

Engine::Result<void> SetValue(CommandLine& line, const std::string& option, const std::string& value) {
    if (option == "--scene") {
        line.scene = value;
    } else if (option == "--content") {
        line.content = value;
    } else if (option == "--screenshot") {
        line.screenshot = value;
    } else if (option == "--screenshots") {
        line.screenshots = value;
    } else if (option == "--data-dir") {
        line.dataDir = value;
    } else if (option == "--until") {
        if (value != "act" && value != "story" && value != "all" && value != "in-view") {
            return Engine::Fail("--until wants act, story, all or in-view, got '" + value + "'");
        }
        line.until = value;
    } else if (option == "--story") {
        Engine::Result<int> story = ParseNumber<int>(option, value);
        if (!story || *story < 1 || *story > 5) {
            return Engine::Fail(story ? "--story wants 1 to 5" : story.error());
        }
        line.story = *story;
    } else if (option == "--language") {
        Engine::Result<Engine::SystemLanguage> language = LanguageOf(value);
        if (!language) {
            return Engine::Fail(language.error());
        }
        line.language = *language;
    } else if (option == "--events") {
        Engine::Result<int> events = ParseNumber<int>(option, value);
        if (!events || *events < 0) {
            return Engine::Fail(events ? option + " cannot be negative" : events.error());
        }
        line.events = *events;
    } else if (option == "--size") {
        Engine::Result<std::pair<int, int>> size = ParseSize(value);
        if (!size) {
            return Engine::Fail(size.error());
        }
        std::tie(line.width, line.height) = *size;
    } else if (option == "--max-texture") {
        Engine::Result<int> pixels = ParseNumber<int>(option, value);
        if (!pixels || *pixels < 64) {
            return Engine::Fail(pixels ? option + " wants at least 64" : pixels.error());
        }
        line.maxTexture = *pixels;
    } else if (option == "--frames") {
        Engine::Result<int> frames = ParseNumber<int>(option, value);
        if (!frames || *frames < 0) {
            return Engine::Fail(frames ? option + " cannot be negative" : frames.error());
        }
        line.frames = *frames;
    } else {
        Engine::Result<std::uint64_t> seed = ParseNumber<std::uint64_t>(option, value);
        if (!seed) {
            return Engine::Fail(seed.error());
        }
        line.seed = *seed;
    }
    return {};
}

} // namespace

Engine::RuntimeOptions RuntimeOptionsOf(const CommandLine& line) {
    Engine::RuntimeOptions options;
    options.identity = {.organisation = "Brambleton",
                        .application = "Nookfinder",
                        .identifier = "com.brambleton.nookfinder",
                        .sourceContent = NOOKFINDER_FALLBACK_CONTENT};
    options.content = line.content;
    options.seed = line.seed.value_or(1);
    options.systemLanguage = line.language;
    return options;
}

std::string Usage() {
    return "usage: nookfinder [play] [--fullscreen] [--dev] [--headless] [--scene NAME] [--size WxH]\n"
           "       nookfinder run --headless --scene NAME --frames N\n"
           "                      [--screenshot FILE.png [--max-texture PIXELS] [--size WxH]]\n"
           "       nookfinder autoplay [--scene ACT] [--until act|story|all|in-view] [--story K]\n"
           "                           [--screenshots DIR [--size WxH]]\n"
           "       nookfinder check-content [--fix] [SCENE...]\n"
           "       nookfinder progress [--reset] [--unlock-all]\n"
           "       nookfinder monkey [--events N] [--seed S] [--data-dir DIR] [--content DIR]\n"
           "       nookfinder --version | -h | --help | help\n"
           "play, run and autoplay also take [--content DIR] [--data-dir DIR] [--seed S] [--language CODE]\n"
           "  (CODE: en, fr, es, de, ar, he or zh; without it, the device's language);\n"
           "check-content also takes --content DIR, progress --data-dir DIR\n";
}

Engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::size_t index = 0;
    if (index < arguments.size() && (arguments[index] == "--version" || IsHelp(arguments[index]))) {
        line.command = IsHelp(arguments[index]) ? "--help" : "--version";
        return line;
    }
    if (index < arguments.size() && arguments[index].rfind("-", 0) != 0) {
        line.command = arguments[index++];
    }
    const CommandOptions* command = FindCommand(line.command);
    if (command == nullptr) {
        return Engine::Fail("unknown command '" + line.command + "'");
    }
    for (; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        if (option == "--version" || IsHelp(option)) {
            line.command = IsHelp(option) ? "--help" : "--version";
            return line;
        }
        if (option.rfind("-", 0) != 0) {
            if (line.command != "check-content") {
                return Engine::Fail(line.command + " takes no argument '" + option + "'");
            }
            line.scenes.push_back(option);
            continue;
        }
        if (!IsKnownOption(option)) {
            return Engine::Fail("unknown option " + option);
        }
        if (!Takes(*command, option)) {
            return Engine::Fail(line.command + " does not take " + option);
        }
        if (!TakesValue(option)) {
            FlagOf(line, option) = true;
            continue;
        }
        if (index + 1 >= arguments.size()) {
            return Engine::Fail(option + " needs a value");
        }
        if (const std::string& value = arguments[index + 1]; value.rfind("--", 0) == 0) {
            return Engine::Fail(option + " needs a value, got the option '" + value + "'");
        }
        if (Engine::Result<void> set = SetValue(line, option, arguments[++index]); !set) {
            return Engine::Fail(set.error());
        }
    }
    if (line.command == "run" && (!line.headless || line.scene.empty())) {
        return Engine::Fail("run needs --headless and --scene NAME");
    }
    return line;
}

} // namespace Brambleton::Nookfinder::App
