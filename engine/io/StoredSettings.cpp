/*
 * Keeps integers and strings in one in-memory map and moves them to and from a JSON file. Each
 * accessor reaches the map through Loaded(), which reads the file on first use, so callers need no
 * set-up call. Changes stay in memory until Save() writes the whole map; Load() and Reset() drop
 * whatever was not saved. The store has no locking, so threads that share it must take turns.
 */
#include "engine/io/StoredSettings.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <variant>

namespace Engine {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Values values;
    bool loaded = false;
};

Store store;

std::filesystem::path SettingsFile() {
    return Paths::PersistentDataPath() / "settings.json";
}

Values& Loaded() {
    if (!store.loaded) {
        StoredSettings::Load();
    }
    return store.values;
}

bool FitsInt(const nlohmann::json& value) {
    // Unsigned values are tested apart because converting a huge one to a signed type could wrap:
    // 18446744073709551615 would become -1 and pass. Here it fails, as does 3000000000.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// Accepts only an object of integers (within int) and strings; anything else means the file is damaged.
Result<Values> Parse(const std::string& text) {
    Result<nlohmann::json> parsed = ParseJson(text);
    if (!parsed) {
        return Fail(parsed.error());
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object()) {
        return Fail("the top level is not an object");
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            values[key] = value.get<int>();
        } else {
            // One bad value, such as 1.5, true or null, rejects the whole file, so the caller
            // never gets half of the settings.
            return Fail("the value of \"" + key + "\" is neither a string nor an integer that fits an int");
        }
    }
    return values;
}

// The damaged file stays in place until the next Save() replaces it, so the copy is made now. A
// copy left by earlier damage is overwritten.
void KeepDamaged(const std::filesystem::path& file, const std::string& reason) {
    const std::filesystem::path copy = file.string() + ".damaged";
    const Result<void> kept = CopyFile(file, copy);
    Log::Error(
        "Stored settings " + file.string() + " are damaged (" + reason + "); starting empty" +
        (kept ? ", a copy is kept as " + copy.string() : ", and no copy could be kept: " + kept.error()));
}

template <typename T>
T Get(const std::string& key, const T& def) {
    const Values& values = Loaded();
    const auto found = values.find(key);
    if (found == values.end()) {
        return def;
    }
    // get_if gives null when the key holds the other kind, so that case ends in the default
    // instead of an exception.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : def;
}

} // namespace

int StoredSettings::GetInt(const std::string& key, int def) {
    return Get(key, def);
}
void StoredSettings::SetInt(const std::string& key, int value) {
    // Assignment also replaces a value of the other kind: a key that held a string holds an
    // integer afterwards.
    Loaded()[key] = value;
}
std::string StoredSettings::GetString(const std::string& key, const std::string& def) {
    return Get(key, def);
}
void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Loaded()[key] = value;
}
bool StoredSettings::HasKey(const std::string& key) {
    return Loaded().contains(key);
}
void StoredSettings::DeleteKey(const std::string& key) {
    Loaded().erase(key);
}
void StoredSettings::DeleteAll() {
    // Loading first matters even here: it sets the loaded flag, without which the next use would
    // bring the file's values back.
    Loaded().clear();
}

Result<void> StoredSettings::Save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : Loaded()) { // not a structured binding: clang 14 cannot capture one
        std::visit([&document, &entry](const auto& held) { document[entry.first] = held; }, entry.second);
    }
    // Strings set from outside may hold invalid UTF-8; replacing it beats refusing to save.
    return WriteAllTextAtomic(SettingsFile(),
                              document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void StoredSettings::Load() {
    store.values.clear();
    // Set before anything can fail, so a missing, unreadable or damaged file counts as loaded and
    // is not tried again, or logged again, on each access.
    store.loaded = true;
    const std::filesystem::path file = SettingsFile();
    if (!FileExists(file)) {
        return;
    }
    const Result<std::string> text = ReadAllText(file);
    if (!text) {
        Log::Error("Cannot load stored settings: " + text.error() + "; starting empty");
        return;
    }
    Result<Values> values = Parse(*text);
    if (!values) {
        KeepDamaged(file, values.error());
        return;
    }
    // Reached only after the whole text has parsed; the earlier returns leave the map empty.
    store.values = std::move(*values);
}

void StoredSettings::Reset() {
    store.values.clear();
    store.loaded = false;
}

} // namespace Engine
