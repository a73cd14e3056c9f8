/*
 * Sends each message to the open captures and, if its level passes, to standard error. The level
 * functions all go through Write, which walks a linked list of captures from newest to oldest. A
 * LogCapture puts itself at the head when constructed and takes itself out when destroyed; the
 * list owns nothing.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace Engine {
namespace {

LogCapture* activeCapture = nullptr;
LogLevel printLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

// The level does not matter to captures, and one quiet capture anywhere in the chain keeps the
// line off the console.
void Log::Write(LogLevel level, std::string_view message) {
    bool quiet = false;
    for (LogCapture* capture = activeCapture; capture != nullptr; capture = capture->previous_) {
        capture->entries_.push_back({level, std::string(message)});
        quiet = quiet || capture->console_ == LogCapture::Console::Quiet;
    }
    if (level >= printLevel && !quiet) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Log::SetPrintLevel(LogLevel level) {
    printLevel = level;
}
LogLevel Log::PrintLevel() {
    return printLevel;
}

LogCapture::LogCapture(Console console) : previous_(activeCapture), console_(console) {
    activeCapture = this;
}

LogCapture::~LogCapture() {
    // Captures nest like scopes; unlink this one wherever it sits.
    LogCapture** link = &activeCapture;
    // `link` is whichever pointer leads to the current capture, the head or some previous_, so one
    // assignment unlinks either.
    while (*link != nullptr && *link != this) {
        link = &(*link)->previous_;
    }
    if (*link == this) {
        *link = previous_;
    }
}

// An empty text is found in every message, so then only the level decides.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& entry : entries_) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& entry : entries_) {
        if (entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t count = 0;
    for (const auto& entry : entries_) {
        count += entry.level == level ? 1 : 0;
    }
    return count;
}

} // namespace Engine
