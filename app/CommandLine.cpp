/*
 * Turns the program's arguments into a CommandLine, or into a message that says what is wrong with
 * them. ParseCommandLine settles the subcommand first, because whether an option is allowed
 * depends on it, then looks each option up in the constant table kOptions and lets that row turn
 * on a switch or run a setter on the value that follows. A setter writes its field only after the
 * value has passed its checks, and the first failure ends the parse. RuntimeOptionsOf carries the
 * parsed values that the engine needs over to its settings.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <variant>

namespace Brambleton::Nookfinder::App {
namespace {

template <typename Number>
Engine::Result<Number> ParseNumber(const std::string& option, const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that cannot belong to the number,
    // so the end has to be compared too: "12px" reads 12, stops at the p and is refused. Empty
    // text, a leading blank or plus sign and a number too large for the type come back as an error
    // code.
    if (error != std::errc() || end != text.data() + text.size()) {
        return Engine::Fail(option + " wants a whole number, got '" + text + "'");
    }
    return value;
}

// The subcommands that take options, as bits so that an option's row can name every one that takes it.
enum Command : unsigned {
    kPlay = 1u << 0,
    kRun = 1u << 1,
    kAutoplay = 1u << 2,
    kCheckContent = 1u << 3,
    kProgress = 1u << 4,
    kMonkey = 1u << 5,
};
// An option listed with this mask is taken by all three subcommands that play the game.
constexpr unsigned kPlaying = kPlay | kRun | kAutoplay;

struct CommandName {
    std::string_view name;
    Command command;
};

// The lookup goes by these names alone; --version and the help words have no row because
// ParseCommandLine answers them itself.
constexpr std::array<CommandName, 6> kCommands{{{"play", kPlay},
                                                {"run", kRun},
                                                {"autoplay", kAutoplay},
                                                {"check-content", kCheckContent},
                                                {"progress", kProgress},
                                                {"monkey", kMonkey}}};

// Reads an option's value into the command line, or says what is wrong with it.
using Setter = Engine::Result<void> (*)(CommandLine& line, const std::string& option,
                                        const std::string& value);

// One option: its name, the subcommands that take it, and what it sets: a switch it turns on, or a setter
// for the value after it. Both constructors need the target, so no option can be listed without one.
class Option {
public:
    constexpr Option(std::string_view name, unsigned commands, bool CommandLine::*flag)
        : name_(name), commands_(commands), target_(flag) {}
    constexpr Option(std::string_view name, unsigned commands, Setter setter)
        : name_(name), commands_(commands), target_(setter) {}

    std::string_view Name() const { return name_; }
    bool TakenBy(Command command) const { return (commands_ & command) != 0; }
    bool TakesValue() const { return std::holds_alternative<Setter>(target_); }
    // std::get throws when the variant holds the other alternative, so TakesValue has to be asked
    // before either TurnOn or Set is called.
    void TurnOn(CommandLine& line) const { line.*std::get<bool CommandLine::*>(target_) = true; }
    Engine::Result<void> Set(CommandLine& line, const std::string& value) const {
        return std::get<Setter>(target_)(line, std::string(name_), value);
    }

private:
    std::string_view name_;
    unsigned commands_;
    std::variant<bool CommandLine::*, Setter> target_;
};

// The field is a template argument, so each use in the table becomes a plain function that fits
// Setter. Any text is accepted here, even an empty one.
template <std::string CommandLine::*field>
Engine::Result<void> SetText(CommandLine& line, const std::string&, const std::string& value) {
    line.*field = value;
    return {};
}

// A whole number of at least `least`.
template <int CommandLine::*field, int least>
Engine::Result<void> SetCount(CommandLine& line, const std::string& option, const std::string& value) {
    Engine::Result<int> count = ParseNumber<int>(option, value);
    if (!count) {
        return Engine::Fail(count.error());
    }
    // The bound is inclusive: with least 64, "64" passes and "63" gives "wants at least 64". With
    // least 0, "-5" gives "cannot be negative".
    if (*count < least) {
        return Engine::Fail(
            option + (least == 0 ? " cannot be negative" : " wants at least " + std::to_string(least)));
    }
    line.*field = *count;
    return {};
}

Engine::Result<void> SetStory(CommandLine& line, const std::string& option, const std::string& value) {
    Engine::Result<int> story = ParseNumber<int>(option, value);
    // The failed parse is tested first, since there is no number to compare in that case. A 0 is
    // refused as well: the field's default of 0, each story in turn, is chosen by leaving the
    // option out.
    if (!story || *story < 1 || *story > 5) {
        return Engine::Fail(story ? "--story wants 1 to 5" : story.error());
    }
    line.story = *story;
    return {};
}

Engine::Result<void> SetUntil(CommandLine& line, const std::string&, const std::string& value) {
    if (value != "act" && value != "story" && value != "all" && value != "in-view") {
        return Engine::Fail("--until wants act, story, all or in-view, got '" + value + "'");
    }
    line.until = value;
    return {};
}

// The languages the game ships, by the code --language takes.
Engine::Result<void> SetLanguage(CommandLine& line, const std::string&, const std::string& code) {
    // Only a code from this list reaches SystemLanguageFromLocale, so a full locale such as
    // "en_US" is refused and not shortened.
    for (const char* shipped : {"en", "fr", "es", "de", "ar", "he", "zh"}) {
        if (code == shipped) {
            line.language = Engine::SystemLanguageFromLocale(code);
            return {};
        }
    }
    return Engine::Fail("--language wants en, fr, es, de, ar, he or zh, got '" + code + "'");
}

// "WIDTHxHEIGHT", each from 64 to 8192 pixels: a phone or a tablet, either way up.
Engine::Result<void> SetSize(CommandLine& line, const std::string&, const std::string& value) {
    int width = 0;
    int height = 0;
    char separator = 0;
    char rest = 0;
    // Exactly three conversions must succeed; the fourth exists to catch trailing text. "1280x720"
    // gives 3, "1280x720p" gives 4 and "1280x" gives 2, so only the first passes.
    if (std::sscanf(value.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 || separator != 'x' ||
        width < 64 || height < 64 || width > 8192 || height > 8192) {
        return Engine::Fail("--size wants WIDTHxHEIGHT in pixels (64 to 8192 each), got '" + value + "'");
    }
    line.width = width;
    line.height = height;
    return {};
}

Engine::Result<void> SetSeed(CommandLine& line, const std::string& option, const std::string& value) {
    Engine::Result<std::uint64_t> seed = ParseNumber<std::uint64_t>(option, value);
    if (!seed) {
        return Engine::Fail(seed.error());
    }
    line.seed = *seed;
    return {};
}

// The size must match the number of rows: Option has no default constructor, so a row too few
// fails to compile just as a row too many does.
constexpr std::array<Option, 19> kOptions{{
    {"--fullscreen", kPlay, &CommandLine::fullscreen},
    {"--dev", kPlay, &CommandLine::dev},
    {"--headless", kPlay | kRun, &CommandLine::headless},
    {"--fix", kCheckContent, &CommandLine::fix},
    {"--reset", kProgress, &CommandLine::reset},
    {"--unlock-all", kProgress, &CommandLine::unlockAll},
    {"--scene", kPlaying, &SetText<&CommandLine::scene>},
    {"--size", kPlaying, &SetSize},
    {"--content", kPlaying | kCheckContent | kMonkey, &SetText<&CommandLine::content>},
    {"--data-dir", kPlaying | kProgress | kMonkey, &SetText<&CommandLine::dataDir>},
    {"--seed", kPlaying | kMonkey, &SetSeed},
    {"--language", kPlaying, &SetLanguage},
    {"--frames", kRun, &SetCount<&CommandLine::frames, 0>},
    {"--screenshot", kRun, &SetText<&CommandLine::screenshot>},
    {"--max-texture", kRun, &SetCount<&CommandLine::maxTexture, 64>},
    {"--until", kAutoplay, &SetUntil},
    {"--story", kAutoplay, &SetStory},
    {"--screenshots", kAutoplay, &SetText<&CommandLine::screenshots>},
    {"--events", kMonkey, &SetCount<&CommandLine::events, 0>},
}};

const CommandName* FindCommand(const std::string& name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&name](const CommandName& command) { return command.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

const Option* FindOption(const std::string& name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&name](const Option& option) { return option.Name() == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

bool IsHelp(const std::string& argument) {
    return argument == "-h" || argument == "--help" || argument == "help";
}

} // namespace

Engine::RuntimeOptions RuntimeOptionsOf(const CommandLine& line) {
    Engine::RuntimeOptions options;
    options.identity = {.organisation = "Brambleton",
                        .application = "Nookfinder",
                        .identifier = "com.brambleton.nookfinder",
                        .sourceContent = NOOKFINDER_FALLBACK_CONTENT};
    options.content = line.content;
    // Without --seed the engine gets 1. CommandLine keeps the seed optional, so a caller can still
    // tell a missing seed from an explicit 1.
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

// Options are applied from left to right, so of a repeated option the last value wins, while scene
// names add up.
Engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::size_t index = 0;
    // This has to come before the subcommand lookup, where the bare word "help" would be refused
    // as an unknown command.
    if (index < arguments.size() && (arguments[index] == "--version" || IsHelp(arguments[index]))) {
        line.command = IsHelp(arguments[index]) ? "--help" : "--version";
        return line;
    }
    // A first argument with a dash is an option, so the command keeps its default: "nookfinder
    // --dev" means play.
    if (index < arguments.size() && arguments[index].rfind("-", 0) != 0) {
        line.command = arguments[index++];
    }
    const CommandName* command = FindCommand(line.command);
    if (command == nullptr) {
        return Engine::Fail("unknown command '" + line.command + "'");
    }
    for (; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        // Help or version later in the line also wins, but only if everything before it was right:
        // "play --dev --help" shows the help, while "play --nothing --help" fails at the unknown
        // option.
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
        const Option* known = FindOption(option);
        if (known == nullptr) {
            return Engine::Fail("unknown option " + option);
        }
        // For example, --events carries only the monkey bit, so "run --events 5" is refused here.
        if (!known->TakenBy(command->command)) {
            return Engine::Fail(line.command + " does not take " + option);
        }
        if (!known->TakesValue()) {
            known->TurnOn(line);
            continue;
        }
        if (index + 1 >= arguments.size()) {
            return Engine::Fail(option + " needs a value");
        }
        // Only a double dash marks a forgotten value, as in "--scene --headless". A single dash
        // goes through, so that "--frames -5" reaches its setter and gets the more exact message.
        if (const std::string& value = arguments[index + 1]; value.rfind("--", 0) == 0) {
            return Engine::Fail(option + " needs a value, got the option '" + value + "'");
        }
        // The increment steps onto the value and the loop's own increment steps past it; without
        // it the value would be read again as an argument.
        if (Engine::Result<void> set = known->Set(line, arguments[++index]); !set) {
            return Engine::Fail(set.error());
        }
    }
    // This waits for the end of the loop because the two options may come in any order.
    if (line.command == "run" && (!line.headless || line.scene.empty())) {
        return Engine::Fail("run needs --headless and --scene NAME");
    }
    return line;
}

} // namespace Brambleton::Nookfinder::App
