/*
 * Checks a sound's JSON field by field and fills a SoundDescription with it. Notes come from two
 * sources that end in one list: first those that ReadComposition yields, then the entries of
 * "notes". The composition is read before the length, because its own length is the fallback. A
 * DescriptionError raised on the way ends the reading and comes back as a failed Result.
 */
#include "tools/make/SoundDescription.hpp"

#include "tools/make/Composition.hpp"
#include "tools/make/Description.hpp"
#include "tools/make/NoteFields.hpp"

#include <cmath>

namespace Brambleton::Nookfinder::Make {

namespace {

// An absent "format" means WAV. The last return is right only because Fail leaves by exception;
// otherwise an unknown name would come out as Ogg.
SoundFormat ReadFormat(const Description& root) {
    const auto format = root.Find("format");
    if (!format || format->AsString() == "wav")
        return SoundFormat::Wav;
    if (format->AsString() != "ogg")
        format->Fail("must be \"wav\" or \"ogg\"");
    return SoundFormat::Ogg;
}

} // namespace

Engine::Result<SoundDescription> ReadSoundDescription(const nlohmann::json& sound, const std::string& name) {
    try {
        const Description root(sound, "");
        root.AllowOnly({"length", "volume", "loop", "format", "rate", "defaults", "notes", "beat",
                        "instruments", "phrases", "sections"});
        SoundDescription description;
        description.volume = root.Number("volume", description.volume);
        description.loop = root.Bool("loop", false);
        description.format = ReadFormat(root);
        const auto defaults = root.Find("defaults");
        if (defaults)
            defaults->AllowOnly(kNoteFields);
        Composition composed = ReadComposition(root, defaults);
        description.notes = std::move(composed.notes);
        if (const auto notes = root.Find("notes")) {
            for (std::size_t i = 0; i < notes->Size(); ++i) {
                notes->At(i).AllowOnly(kNoteFields);
                description.notes.push_back(ReadNote(
                    NoteFields(defaults ? std::vector{notes->At(i), *defaults} : std::vector{notes->At(i)})));
            }
        }
        // Checked only after both sources are merged, so either one alone is enough.
        if (description.notes.empty())
            root.Fail("needs \"notes\" or \"sections\" that hold at least one note");
        description.length = root.Number("length", composed.length);
        if (description.length < 0 || description.length > kLongestSound)
            root["length"].Fail("must be from 0 to 300 seconds");
        // A length of 0 normally means "until the last release ends", but a loop needs a definite
        // point at which to wrap.
        if (description.loop && description.length <= 0)
            root.Fail("loops, so it needs \"length\" or \"sections\"");
        // For a loop at 22050 Hz, 0.25 s is 11025 samples at 44100 and is refused, while 0.5 s is
        // 22050 samples and passes.
        description.rate = root.Int("rate", description.rate);
        if (description.rate != 44100 && description.rate != 22050)
            root["rate"].Fail("must be 44100 or 22050");
        // Halved, a loop keeps its exact length only from an even number of samples.
        if (description.loop && description.rate == 22050 &&
            std::llround(description.length * 44100) % 2 != 0)
            root.Fail("loops at 22050 Hz, so its length must be a whole number of 1/22050 s");
        return description;
    } catch (const DescriptionError& error) {
        return Engine::Fail(name + ": " + error.what());
    }
}

} // namespace Brambleton::Nookfinder::Make
