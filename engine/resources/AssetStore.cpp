/*
 * Loads files under a content root into objects it owns, one per normalised path, and can decode
 * some of them ahead on worker threads. Load answers from loaded_ or goes through Read, which
 * finishes a decoding started by Prefetch or else runs the loader registered for the extension.
 * Loads nest when a loader asks for further assets: loading_ is the stack of those calls, and
 * dependencies_ records who asked for what. ReleaseUnusedPictures combines that record with the
 * generations in lastUse_ to choose the pictures to drop.
 */
#include "engine/resources/AssetStore.hpp"

#include "engine/core/Log.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace Engine {
namespace {

AssetStore* current = nullptr;

// Built on the first call, so registrations made by static initialisers in other files, such as
// Texture.cpp, work in whatever order those run.
std::unordered_map<std::string, AssetStore::Loader>& Loaders() {
    static std::unordered_map<std::string, AssetStore::Loader> loaders;
    return loaders;
}

std::unordered_map<std::string, AssetStore::Decoder>& Decoders() {
    static std::unordered_map<std::string, AssetStore::Decoder> decoders;
    return decoders;
}

AssetStore::Holder& HolderOfPacked() {
    static AssetStore::Holder holder;
    return holder;
}

// Refuses ".." wherever it stands, so "art/../x.png" fails and so does "a..b.png".
bool IsContentPath(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos;
}

// Gives different spellings one key: "\art\hero.png" becomes "art/hero.png". Leading slashes have
// to go, because joining root_ with an absolute path would discard root_.
std::string Normalise(std::string_view path) {
    std::string normal(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    while (!normal.empty() && normal.front() == '/') {
        normal.erase(normal.begin());
    }
    return normal;
}

// A loader's libraries may throw (JSON, files, decoders); what they throw is this asset's error.
template <typename Read>
auto Guarded(const std::string& name, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& thrown) {
        return Fail(name + ": " + thrown.what());
    }
}

} // namespace

// SDL keeps an error text per thread, which it frees only for threads of its own making: the decoding
// workers free theirs as they stop.
AssetStore::AssetStore(std::filesystem::path contentRoot)
    : root_(std::move(contentRoot)), workers_(WorkerPool::DefaultThreads(), SDL_TLSCleanup) {
    assert(current == nullptr && "only one engine runs at a time");
    current = this;
}

AssetStore::~AssetStore() {
    // Assets are destroyed while current is still set, so their destructors can still reach the
    // store through Current.
    loaded_.clear();
    adopted_.clear();
    current = nullptr;
}

AssetStore& AssetStore::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool AssetStore::HasCurrent() {
    return current != nullptr;
}

// Returns true so that the call can initialise a namespace-scope constant. A later loader for the
// same extension replaces the earlier one.
bool AssetStore::RegisterLoader(std::string extension, Loader loader) {
    Loaders()[std::move(extension)] = std::move(loader);
    return true;
}

bool AssetStore::RegisterHolder(Holder holder) {
    HolderOfPacked() = std::move(holder);
    return true;
}

bool AssetStore::RegisterDecoder(std::string extension, Decoder decoder) {
    // Also installs a loader that decodes and finishes on the calling thread, for files that were
    // not prefetched. It overwrites an earlier loader for the extension, so a special one has to
    // be registered after the decoder.
    Loaders()[extension] = [decoder](const std::filesystem::path& file,
                                     const std::string& path) -> Result<std::unique_ptr<Object>> {
        Result<Finish> decoded = decoder(file, path);
        if (!decoded) {
            return Fail(decoded.error());
        }
        return (*decoded)();
    };
    Decoders()[std::move(extension)] = std::move(decoder);
    return true;
}

Result<Object*> AssetStore::Load(std::string_view path) {
    const std::string name = Normalise(path);
    // Use and dependency are recorded before the lookup in loaded_, since a request answered from
    // memory counts too. Otherwise ReleaseUnusedPictures could drop a picture that is still
    // wanted.
    lastUse_[name] = generation_;
    if (!loading_.empty()) {
        dependencies_[loading_.back()].push_back(name);
    }
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        return found->second.get();
    }
    if (!IsContentPath(name)) {
        return Fail("'" + std::string(path) + "' is not a content path");
    }
    const std::filesystem::path file = root_ / name;
    const std::string extension = std::filesystem::path(name).extension().string();
    const auto loader = Loaders().find(extension);
    if (loader == Loaders().end()) {
        return Fail("no loader for '" + extension + "' files (" + name + ")");
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return Fail("missing asset " + name + " (looked in " + root_.string() +
                    (error ? ": " + error.message() : std::string()) + ")");
    }
    // With loading_ at [x.json, a.json, b.json] and a.json asked for again, the message reads
    // "a.json -> b.json -> a.json"; x.json is left out, as it is not part of the cycle.
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        std::string cycle;
        for (auto at = std::find(loading_.begin(), loading_.end(), name); at != loading_.end(); ++at) {
            cycle += *at + " -> ";
        }
        return Fail("include cycle: " + cycle + name);
    }
    // Read turns a std::exception into an error result, so the matching pop_back is still reached.
    loading_.push_back(name);
    Result<std::unique_ptr<Object>> asset = Read(name, file, loader->second);
    loading_.pop_back();
    if (!asset) {
        return Fail(asset.error());
    }
    Object* loadedAsset = asset->get();
    loadedAsset->SetName(std::filesystem::path(name).stem().string());
    // Stored after a success alone, so a failed asset is tried anew at the next request.
    loaded_[name] = std::move(*asset);
    return loadedAsset;
}

Result<std::unique_ptr<Object>> AssetStore::Read(const std::string& name, const std::filesystem::path& file,
                                                 const Loader& loader) {
    const auto fetched = fetching_.find(name);
    if (fetched == fetching_.end()) {
        return Guarded(name, [&] { return loader(file, name); });
    }
    // Taken out of the map before finishing, which may load other assets and change fetching_. If
    // the decoding failed, its error is returned now and the next Load goes to the loader.
    const Fetch fetch = std::move(fetched->second);
    fetching_.erase(fetched);
    // The worker fills the optional behind fetch.decoded, so it must not be read before this wait
    // ends.
    fetch.task->Wait();
    const Result<Finish>& decoded = **fetch.decoded;
    if (!decoded) {
        return Fail(decoded.error());
    }
    // The second half of the work, making the engine object, runs here on the calling thread.
    return Guarded(name, *decoded);
}

// Gathers the candidates first and submits them after sorting. Paths it cannot prefetch are
// skipped without an error; a later Load reports what is wrong with them.
void AssetStore::Prefetch(const std::vector<std::string>& paths) {
    struct Candidate {
        std::string name;
        std::filesystem::path file;
        std::uintmax_t size;
        const Decoder* decode;
    };
    std::vector<Candidate> candidates;
    // A file that has a decoder and is neither loaded nor under way.
    const auto decoderFor = [this](const std::string& name) -> const Decoder* {
        const auto decoder = Decoders().find(std::filesystem::path(name).extension().string());
        return decoder == Decoders().end() || !IsContentPath(name) || loaded_.contains(name) ||
                       fetching_.contains(name)
                   ? nullptr
                   : &decoder->second;
    };
    std::unordered_set<std::string> asked;
    for (const std::string& path : paths) {
        std::string name = Normalise(path);
        if (!asked.insert(name).second || decoderFor(name) == nullptr) {
            continue;
        }
        if (const Holder& holder = HolderOfPacked()) {
            name = holder(*this, name).value_or(name);
        }
        // Looked up again because the holder may have changed the name. Two pictures packed in one
        // atlas can both lead to the atlas's picture; the second is dropped here, as the first has
        // already put its name into fetching_.
        const Decoder* decode = decoderFor(name);
        std::filesystem::path file = root_ / name;
        std::error_code error;
        if (decode == nullptr || !std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        // The registry of decoders is filled before main and never changes, so a worker may keep a
        // pointer into it.
        fetching_.emplace(name, Fetch{});
        // A file whose size cannot be read counts as 0 and sorts to the end.
        candidates.push_back({std::move(name), std::move(file), error ? 0 : size, decode});
    }
    // The largest first: the long decodings start at once and the short ones fill in around them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.size > b.size; });
    for (Candidate& candidate : candidates) {
        // Shared by the worker and fetching_, so the result outlives whichever lets go first.
        auto decoded = std::make_shared<std::optional<Result<Finish>>>();
        // The candidate is copied into the task, since the vector is gone once Prefetch returns.
        auto task = workers_.Submit([candidate, decoded] {
            decoded->emplace(
                Guarded(candidate.name, [&] { return (*candidate.decode)(candidate.file, candidate.name); }));
        });
        fetching_[candidate.name] = Fetch{std::move(task), std::move(decoded)};
    }
}

namespace {

bool IsPicture(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

} // namespace

// A picture survives if it was asked for since the previous call or if a kept asset depends on it.
// With generation_ at 5, a picture last used in 4 goes unless held. Pointers to released pictures
// dangle afterwards.
std::size_t AssetStore::ReleaseUnusedPictures() {
    // What was fetched and never asked for belongs to a file that failed to read.
    for (auto& [name, fetch] : fetching_) {
        fetch.task->Cancel();
    }
    fetching_.clear();
    // Everything the kept assets (all but pictures, and pictures asked for since) asked for stays,
    // transitively: a picture drawn from an atlas keeps the atlas.
    std::unordered_set<std::string> held;
    std::vector<std::string> pending;
    for (const auto& [name, asset] : loaded_) {
        if (!IsPicture(name) || lastUse_[name] >= generation_) {
            pending.push_back(name);
        }
    }
    while (!pending.empty()) {
        // Moved out before the pop, as the pushes below may reallocate the vector.
        const std::string name = std::move(pending.back());
        pending.pop_back();
        if (const auto found = dependencies_.find(name); found != dependencies_.end()) {
            for (const std::string& dependency : found->second) {
                // Each dependency is queued on its first insertion alone, so shared or circular
                // dependencies do not keep the loop running.
                if (held.insert(dependency).second) {
                    pending.push_back(dependency);
                }
            }
        }
    }
    std::size_t released = 0;
    for (auto entry = loaded_.begin(); entry != loaded_.end();) {
        const std::string& name = entry->first;
        if (IsPicture(name) && lastUse_[name] < generation_ && !held.contains(name)) {
            // Comes before the erase from loaded_, because name refers to the key inside that
            // entry. A reload then records its dependencies afresh.
            dependencies_.erase(name);
            entry = loaded_.erase(entry);
            ++released;
        } else {
            ++entry;
        }
    }
    // From here on, a picture has to be asked for again, or be held, to survive the next call.
    ++generation_;
    return released;
}

bool AssetStore::Exists(std::string_view path) const {
    const std::string name = Normalise(path);
    std::error_code error;
    return loaded_.contains(name) || std::filesystem::is_regular_file(root_ / name, error);
}

bool AssetStore::IsLoaded(std::string_view path) const {
    return loaded_.contains(Normalise(path));
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
    std::vector<std::string> files;
    const std::string base = Normalise(folder);
    std::error_code error;
    // With the error argument, a folder that is missing gives an empty list instead of an
    // exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / base, error)) {
        if (entry.is_regular_file()) {
            files.push_back((std::filesystem::path(base) / entry.path().filename()).generic_string());
        }
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// An adopted asset has no path, so Load cannot find it and ReleaseUnusedPictures leaves it alone.
// It lives until Release or the end of the store.
Object* AssetStore::Adopt(std::unique_ptr<Object> asset) {
    return adopted_.emplace_back(std::move(asset)).get();
}

void AssetStore::Release(Object& asset) {
    if (current == nullptr) {
        return;
    }
    // Finds the owner by address, first among the loaded assets, then among the adopted ones.
    // Erasing the entry destroys the asset, so the reference must not be used after that.
    for (auto entry = current->loaded_.begin(); entry != current->loaded_.end(); ++entry) {
        if (entry->second.get() == &asset) {
            current->loaded_.erase(entry);
            return;
        }
    }
    const auto adopted = std::find_if(current->adopted_.begin(), current->adopted_.end(),
                                      [&asset](const auto& held) { return held.get() == &asset; });
    if (adopted != current->adopted_.end()) {
        current->adopted_.erase(adopted);
        return;
    }
    Log::Warning("Destroy: " + asset.name() + " is not owned by the engine and was left alone");
}

} // namespace Engine
