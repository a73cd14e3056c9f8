#pragma once
// The persistent per-user key/value store of integers and strings, saved explicitly to the data folder.

#include "engine/core/Result.hpp"

#include <string>

namespace Engine {

// One process-wide store, loaded from PersistentDataPath()/"settings.json" on first use. Reading a key
// stored as the other kind gives the default.
class StoredSettings {
public:
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every key to the settings file, atomically.
    static Result<void> Save();
    // Replaces what is in memory with the settings file; a damaged file is kept aside and the store starts
    // empty.
    static void Load();
    // Forgets everything in memory; the next use loads again (e.g. after the data folder changed).
    static void Reset();
};

} // namespace Engine
