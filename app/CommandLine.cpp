#include "app/CommandLine.hpp"

#include <charconv>
#include <cstdio>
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

// The switch an option without a value turns on, or none.
bool* FlagOf(CommandLine& line, const std::string& option) {
    if (option == "--headless") {
        return &line.headless;
    }
    if (option == "--reset") {
        return &line.reset;
    }
    if (option == "--unlock-all") {
        return &line.unlockAll;
    }
    if (option == "--fullscreen") {
        return &line.fullscreen;
    }
    if (option == "--dev") {
        return &line.dev;
    }
    return nullptr;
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

} // namespace

Engine::RuntimeOptions RuntimeOptionsOf(const CommandLine& line) {
    Engine::RuntimeOptions options;
    options.content = line.content;
    options.seed = line.seed.value_or(1);
    options.systemLanguage = line.language;
    return options;
}

namespace {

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

} // namespace

std::string Usage() {
    return "usage: nookfinder [play] [--fullscreen] [--dev] [--language CODE]\n"
           "       nookfinder run --headless --scene NAME --frames N [--content DIR] [--data-dir DIR] "
           "[--seed S] [--language CODE] [--screenshot F.png [--max-texture PIXELS] [--size WxH]]\n"
           "       nookfinder check-content [--content DIR] [--fix] SCENE...\n"
           "       nookfinder autoplay [--scene NAME] [--content DIR] [--data-dir DIR] [--seed S] "
           "[--screenshots DIR [--size WxH]] [--until act|story|all] [--story K] [--language CODE]\n"
           "       nookfinder monkey [--events N] [--seed S] [--data-dir DIR] [--content DIR]\n"
           "       (CODE: en, fr, es, de, ar, he or zh; without it, the device's language)\n"
           "       nookfinder --version | --help\n";
}

Engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::size_t index = 0;
    if (index < arguments.size() && arguments[index].rfind("--", 0) != 0) {
        line.command = arguments[index++];
    }
    if (line.command != "play" && line.command != "run" && line.command != "progress" &&
        line.command != "check-content" && line.command != "autoplay" && line.command != "monkey") {
        return Engine::Fail("unknown command '" + line.command + "'");
    }
    for (; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        if (option == "--version" || option == "--help") {
            line.command = option;
            return line;
        }
        if (bool* flag = FlagOf(line, option)) {
            *flag = true;
            continue;
        }
        if (line.command == "check-content" && option == "--fix") {
            line.fix = true;
            continue;
        }
        if (line.command == "check-content" && option.rfind("--", 0) != 0) {
            line.scenes.push_back(option);
            continue;
        }
        if (index + 1 >= arguments.size()) {
            return Engine::Fail(option.rfind("--", 0) == 0 ? option + " needs a value"
                                                           : "unexpected '" + option + "'");
        }
        const std::string& value = arguments[++index];
        if (value.rfind("--", 0) == 0) {
            return Engine::Fail(option + " needs a value, got the option '" + value + "'");
        }
        if (option == "--scene") {
            line.scene = value;
        } else if (option == "--content") {
            line.content = value;
        } else if (option == "--screenshot") {
            line.screenshot = value;
        } else if (option == "--screenshots" && line.command == "autoplay") {
            line.screenshots = value;
        } else if (option == "--until" && line.command == "autoplay") {
            if (value != "act" && value != "story" && value != "all") {
                return Engine::Fail("--until wants act, story or all, got '" + value + "'");
            }
            line.until = value;
        } else if (option == "--story" && line.command == "autoplay") {
            Engine::Result<int> story = ParseNumber<int>(option, value);
            if (!story || *story < 1 || *story > 5) {
                return Engine::Fail(story ? "--story wants 1 to 5" : story.error());
            }
            line.story = *story;
        } else if (option == "--language" &&
                   (line.command == "run" || line.command == "autoplay" || line.command == "play")) {
            Engine::Result<Engine::SystemLanguage> language = LanguageOf(value);
            if (!language) {
                return Engine::Fail(language.error());
            }
            line.language = *language;
        } else if (option == "--events" && line.command == "monkey") {
            Engine::Result<int> events = ParseNumber<int>(option, value);
            if (!events || *events < 0) {
                return Engine::Fail(events ? option + " cannot be negative" : events.error());
            }
            line.events = *events;
        } else if (option == "--data-dir") {
            line.dataDir = value;
        } else if (option == "--frames") {
            Engine::Result<int> frames = ParseNumber<int>(option, value);
            if (!frames || *frames < 0) {
                return Engine::Fail(frames ? option + " cannot be negative" : frames.error());
            }
            line.frames = *frames;
        } else if (option == "--size" && (line.command == "run" || line.command == "autoplay")) {
            Engine::Result<std::pair<int, int>> size = ParseSize(value);
            if (!size) {
                return Engine::Fail(size.error());
            }
            std::tie(line.width, line.height) = *size;
        } else if (option == "--max-texture" && line.command == "run") {
            Engine::Result<int> pixels = ParseNumber<int>(option, value);
            if (!pixels || *pixels < 64) {
                return Engine::Fail(pixels ? option + " wants at least 64" : pixels.error());
            }
            line.maxTexture = *pixels;
        } else if (option == "--seed") {
            Engine::Result<std::uint64_t> seed = ParseNumber<std::uint64_t>(option, value);
            if (!seed) {
                return Engine::Fail(seed.error());
            }
            line.seed = *seed;
        } else {
            return Engine::Fail("unknown option '" + option + "'");
        }
    }
    if (line.command == "run" && (!line.headless || line.scene.empty())) {
        return Engine::Fail("run needs --headless and --scene NAME");
    }
    if (line.command == "check-content" && line.scenes.empty()) {
        return Engine::Fail("check-content needs at least one SCENE");
    }
    return line;
}

} // namespace Brambleton::Nookfinder::App
