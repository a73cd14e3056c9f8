/*
 * Turns descriptions into output files in two stages. Descriptions finds and sorts the work, then
 * Build shares it among threads that call Make, which produces bytes in memory and touches no
 * output file. Build alone compares those bytes with the output folder or writes them there, so
 * checking and writing run the same encoders. Each thread records its results in the slot of its
 * description, and the report is put together from the slots once the threads have ended.
 */
#include "tools/make/ContentBuilder.hpp"

#include "tools/make/AtlasDescription.hpp"
#include "tools/make/HalfRate.hpp"
#include "tools/make/JpegEncoder.hpp"
#include "tools/make/PictureRenderer.hpp"
#include "tools/make/PngEncoder.hpp"
#include "tools/make/SoundDescription.hpp"
#include "tools/make/Synthesiser.hpp"
#include "tools/make/VorbisEncoder.hpp"
#include "tools/make/WavEncoder.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

namespace Brambleton::Nookfinder::Make {

namespace {

// The full double suffix decides how a description is read. Make tests for a picture, then an
// atlas, and treats anything else as a sound, so a new kind needs its suffix here, in Descriptions
// and in OutputName, and a branch in Make.
constexpr std::string_view kPicture = ".picture.json";
constexpr std::string_view kSound = ".sound.json";
constexpr std::string_view kAtlas = ".atlas.json";
// Vorbis quality of the music: about 45 kbit/s for mono, where soft synthesised tunes sound as made.
constexpr float kMusicQuality = 0.1f;

// A file that cannot be opened reads as no bytes, so a missing output differs from any product
// that has some.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // The error is dropped because a folder that could not be made shows up just below, when the
    // file in it does not open.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test matters: bytes still in the stream's buffer could fail to reach the
    // disk after success had been returned.
    return static_cast<bool>(out.flush());
}

} // namespace

ContentBuilder::ContentBuilder(std::filesystem::path sourceRoot, std::filesystem::path outputRoot)
    : sourceRoot_(std::move(sourceRoot)), outputRoot_(std::move(outputRoot)) {}

std::vector<std::filesystem::path> ContentBuilder::Descriptions() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot_)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() &&
            (name.ends_with(kPicture) || name.ends_with(kSound) || name.ends_with(kAtlas)))
            found.push_back(std::filesystem::relative(entry.path(), sourceRoot_));
    }
    // Directory iteration has no set order; sorting gives the report the same order on each run.
    std::sort(found.begin(), found.end());
    return found;
}

// Swaps the whole double suffix, not just ".json": "ui/leaf.picture.json" with ".png" gives
// "ui/leaf.png". A name with none of the suffixes keeps all of it and gains the extension.
std::filesystem::path ContentBuilder::OutputName(const std::filesystem::path& description,
                                                 const std::string& extension) {
    std::string name = description.filename().string();
    for (const std::string_view suffix : {kPicture, kSound, kAtlas}) {
        if (name.ends_with(suffix)) {
            name.resize(name.size() - suffix.size());
        }
    }
    return description.parent_path() / (name + extension);
}

// Picks the reader and encoder by suffix. On failure the product has an error and no outputs, so
// Build leaves whatever that description made earlier untouched. Encoder errors get the
// description's name put in front here.
ContentBuilder::Product ContentBuilder::Make(const std::filesystem::path& description) const {
    const std::filesystem::path file = sourceRoot_ / description;
    const std::string name = description.generic_string();
    auto json = ReadJsonFile(file);
    if (!json)
        return {{}, json.error()};
    if (name.ends_with(kPicture)) {
        auto canvas = PictureRenderer(sourceRoot_).Render(*json, name);
        if (!canvas)
            return {{}, canvas.error()};
        // PNG is the default; only the exact value "jpeg" selects the other encoder.
        const bool jpeg = json->value("format", "") == "jpeg";
        auto encoded = jpeg ? EncodeJpeg(*canvas) : EncodePng(*canvas);
        if (!encoded)
            return {{}, name + ": " + encoded.error()};
        // A picture that changed format leaves no file of its old one behind.
        return {{{OutputName(description, jpeg ? ".jpg" : ".png"), std::move(*encoded),
                  OutputName(description, jpeg ? ".png" : ".jpg")}},
                {}};
    }
    if (name.ends_with(kAtlas)) {
        // Both atlas outputs share one base name, "leaves.atlas.json" giving "leaves.png" and
        // "leaves.atlas". Neither replaces a file of another format, so their third field stays
        // empty.
        const std::filesystem::path picture = OutputName(description, ".png");
        auto atlas = MakeAtlas(*json, name, picture.generic_string(), sourceRoot_);
        if (!atlas)
            return {{}, atlas.error()};
        return {{{picture, std::move(atlas->png), {}},
                 {OutputName(description, ".atlas"), std::move(atlas->regions), {}}},
                {}};
    }
    auto sound = ReadSoundDescription(*json, name);
    if (!sound)
        return {{}, sound.error()};
    std::vector<std::int16_t> samples = Synthesise(*sound);
    // Halving is the only conversion there is, so a rate other than kSampleRate has to be half of
    // it. The loop flag goes along because the filter needs neighbours across the loop's ends.
    if (sound->rate != kSampleRate)
        samples = HalveRate(samples, sound->loop);
    // Each sound format names the other's file as replaced, so switching a description between
    // them leaves one output, not two.
    if (sound->format == SoundFormat::Wav)
        return {{{OutputName(description, ".wav"), EncodeWav(samples, sound->rate),
                  OutputName(description, ".ogg")}},
                {}};
    auto encoded = EncodeVorbis(samples, sound->rate, kMusicQuality);
    if (!encoded)
        return {{}, name + ": " + encoded.error()};
    return {{{OutputName(description, ".ogg"), std::move(*encoded), OutputName(description, ".wav")}}, {}};
}

BuildReport ContentBuilder::Build(bool checkOnly) const {
    const std::vector<std::filesystem::path> descriptions = Descriptions();
    enum class Outcome { Written, Same, Outdated, Failed };
    struct Made {
        std::vector<std::pair<std::string, Outcome>> outputs;
        std::string error;
    };
    // Sized before the threads start and never resized, so each worker can write to its own
    // element without a lock.
    std::vector<Made> made(descriptions.size());
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker. A thread that finishes a
        // quick description takes the next free one, so a slow one does not hold up the rest.
        for (std::size_t i = next++; i < descriptions.size(); i = next++) {
            Product product = Make(descriptions[i]);
            made[i].error = product.error;
            for (const Output& output : product.outputs) {
                const std::filesystem::path file = outputRoot_ / output.path;
                const std::filesystem::path stale = outputRoot_ / output.replaces;
                // The empty test is needed: joining an empty path to the output folder names the
                // folder itself, which would then count as a left-over file.
                const bool leftOver = !output.replaces.empty() && std::filesystem::exists(stale);
                Outcome outcome = Outcome::Written;
                if (checkOnly) {
                    // A left-over file of the old format makes the output outdated even when the
                    // new file's bytes match.
                    outcome =
                        ReadBytes(file) == output.bytes && !leftOver ? Outcome::Same : Outcome::Outdated;
                } else if (!WriteBytes(file, output.bytes) || (leftOver && !std::filesystem::remove(stale))) {
                    // Reached when the write fails or the old file cannot be removed. The removal
                    // is tried only after a good write, so a failed write does not also cost the
                    // old file.
                    outcome = Outcome::Failed;
                    made[i].error = file.string() + ": cannot be written";
                }
                made[i].outputs.emplace_back(output.path.generic_string(), outcome);
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    {
        // Leaving this block joins the threads, so every slot is complete before the report reads
        // it.
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < workers; ++i)
            threads.emplace_back(work);
    }

    BuildReport report;
    // Unchanged outputs are not listed, and failed ones appear only through their error text.
    for (const Made& description : made) {
        for (const auto& [output, outcome] : description.outputs) {
            if (outcome == Outcome::Written)
                report.written.push_back(output);
            else if (outcome == Outcome::Outdated)
                report.outdated.push_back(output);
        }
        if (!description.error.empty())
            report.errors.push_back(description.error);
    }
    return report;
}

} // namespace Brambleton::Nookfinder::Make
