#include "tools/make/ContentBuilder.hpp"

#include "tools/make/JpegEncoder.hpp"
#include "tools/make/PictureRenderer.hpp"
#include "tools/make/PngEncoder.hpp"
#include "tools/make/SoundDescription.hpp"
#include "tools/make/Synthesiser.hpp"
#include "tools/make/WavEncoder.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

namespace Brambleton::Nookfinder::Make {

namespace {

constexpr std::string_view kPicture = ".picture.json";
constexpr std::string_view kSound = ".sound.json";

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

} // namespace

ContentBuilder::ContentBuilder(std::filesystem::path sourceRoot, std::filesystem::path outputRoot)
    : sourceRoot_(std::move(sourceRoot)), outputRoot_(std::move(outputRoot)) {}

std::vector<std::filesystem::path> ContentBuilder::Descriptions() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot_)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && (name.ends_with(kPicture) || name.ends_with(kSound)))
            found.push_back(std::filesystem::relative(entry.path(), sourceRoot_));
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::filesystem::path ContentBuilder::OutputName(const std::filesystem::path& description,
                                                 const std::string& extension) {
    std::string name = description.filename().string();
    name.resize(name.size() - (name.ends_with(kPicture) ? kPicture.size() : kSound.size()));
    return description.parent_path() / (name + extension);
}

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
        const bool jpeg = json->value("format", "") == "jpeg";
        auto encoded = jpeg ? EncodeJpeg(*canvas) : EncodePng(*canvas);
        if (!encoded)
            return {{}, name + ": " + encoded.error(), {}};
        return {std::move(*encoded), {}, jpeg ? ".jpg" : ".png"};
    }
    auto sound = ReadSoundDescription(*json, name);
    if (!sound)
        return {{}, sound.error(), {}};
    return {EncodeWav(Synthesise(*sound), kSampleRate), {}, ".wav"};
}

BuildReport ContentBuilder::Build(bool checkOnly) const {
    const std::vector<std::filesystem::path> descriptions = Descriptions();
    enum class Outcome { Written, Same, Outdated, Failed };
    std::vector<Outcome> outcomes(descriptions.size());
    std::vector<std::string> messages(descriptions.size());
    std::vector<std::string> outputs(descriptions.size());
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < descriptions.size(); i = next++) {
            Product product = Make(descriptions[i]);
            outputs[i] = OutputName(descriptions[i], product.extension).generic_string();
            const std::filesystem::path output = outputRoot_ / outputs[i];
            // A picture that changed format leaves no file of its old one behind.
            std::filesystem::path other = output;
            other.replace_extension(product.extension == ".jpg" ? ".png" : ".jpg");
            const bool leftOver = product.extension != ".wav" && std::filesystem::exists(other);
            if (!product.error.empty()) {
                outcomes[i] = Outcome::Failed;
                messages[i] = product.error;
            } else if (checkOnly) {
                outcomes[i] =
                    ReadBytes(output) == product.bytes && !leftOver ? Outcome::Same : Outcome::Outdated;
            } else if (WriteBytes(output, product.bytes) && (!leftOver || std::filesystem::remove(other))) {
                outcomes[i] = Outcome::Written;
            } else {
                outcomes[i] = Outcome::Failed;
                messages[i] = output.string() + ": cannot be written";
            }
        }
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    {
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < workers; ++i)
            threads.emplace_back(work);
    }

    BuildReport report;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (outcomes[i] == Outcome::Written)
            report.written.push_back(outputs[i]);
        else if (outcomes[i] == Outcome::Outdated)
            report.outdated.push_back(outputs[i]);
        else if (outcomes[i] == Outcome::Failed)
            report.errors.push_back(messages[i]);
    }
    return report;
}

} // namespace Brambleton::Nookfinder::Make
