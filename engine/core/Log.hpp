#pragma once
// The platform log: debug, info, warning and error lines, to standard error and to any capture. Debug
// lines (what is usual, such as a fallback taken on every run) are not printed unless asked for.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are not printed (they still reach captures).
    static void SetPrintLevel(LogLevel level);
    static LogLevel PrintLevel();
};

// Collects every line logged while it lives; used by tests and the content checks.
class LogCapture {
public:
    // A quiet capture also keeps the lines off the console, for an owner that reports them itself.
    enum class Console { Print, Quiet };
    explicit LogCapture(Console console = Console::Print);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
    LogCapture* previous_;
    Console console_;
};

} // namespace Engine
