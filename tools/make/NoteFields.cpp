/*
 * Builds a Note from JSON fields that may sit in several layers. Each lookup goes through
 * NoteFields::Find, where the nearest layer wins, and the value is then checked for type and
 * range. Because a found field carries its own path, a bad value in a shared layer is reported
 * there and not at the note that used it.
 */
#include "tools/make/NoteFields.hpp"

#include "tools/make/NoteName.hpp"

#include <string>

namespace Brambleton::Nookfinder::Make {

namespace {

// Shortens a limit for messages: to_string gives "0.500000", which becomes "0.5", and "48.000000"
// becomes "48". The decimal point stops the trimming, so the zeros of 20000 survive.
std::string Text(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

Waveform ReadWave(const Description& node) {
    static constexpr std::pair<std::string_view, Waveform> names[] = {{"sine", Waveform::Sine},
                                                                      {"triangle", Waveform::Triangle},
                                                                      {"square", Waveform::Square},
                                                                      {"saw", Waveform::Saw},
                                                                      {"noise", Waveform::Noise}};
    for (const auto& [name, wave] : names) {
        if (node.AsString() == name)
            return wave;
    }
    node.Fail("must be sine, triangle, square, saw or noise");
}

// A "note" found in any layer wins over a "frequency", even one in a nearer layer.
double ReadFrequency(const NoteFields& fields) {
    if (auto name = fields.Find("note")) {
        auto frequency = NoteFrequency(name->AsString());
        if (!frequency)
            name->Fail("must be a note name such as \"C5\", \"F#4\" or \"Bb3\"");
        return *frequency;
    }
    if (!fields.Find("frequency"))
        fields.note().Fail("needs \"note\" or \"frequency\"");
    // The fallback of 0 is never used, since the field was found just above.
    return fields.Number("frequency", 0, 1, 20000);
}

std::vector<Partial> ReadPartials(const Description& list) {
    std::vector<Partial> partials;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // Two numbers or three are accepted; any other length goes to AsNumbers(3), which fails.
        // [2, 0.5] becomes ratio 2, amplitude 0.5 and decay 0.
        const auto n = list.At(i).Size() == 2 ? list.At(i).AsNumbers(2) : list.At(i).AsNumbers(3);
        if (n[0] <= 0 || n[1] < 0 || (n.size() == 3 && n[2] < 0))
            list.At(i).Fail("must be [ratio above 0, amplitude, optional decay seconds] with no negatives");
        partials.push_back({n[0], n[1], n.size() == 3 ? n[2] : 0.0});
    }
    if (partials.empty())
        list.Fail("must hold at least one partial");
    return partials;
}

} // namespace

// The first layer with the key supplies the whole value; lists such as "partials" are not merged
// across layers. A null in a near layer still hides the one behind it.
std::optional<Description> NoteFields::Find(std::string_view key) const {
    for (const Description& layer : layers_) {
        if (auto own = layer.Find(key))
            return own;
    }
    return std::nullopt;
}

// Both limits are allowed values. The fallback is returned unchecked, so it may lie outside them.
double NoteFields::Number(std::string_view key, double fallback, double low, double high) const {
    auto field = Find(key);
    if (!field)
        return fallback;
    const double value = field->AsNumber();
    if (value < low || value > high)
        field->Fail("must be from " + Text(low) + " to " + Text(high));
    return value;
}

Note ReadNote(const NoteFields& fields) {
    Note note;
    note.start = fields.Number("start", 0, 0, kLongestSound);
    // Duration has no default. When no layer has it, the error is placed at the note itself, as
    // there is no field to point to.
    if (!fields.Find("duration"))
        fields.note().Fail("needs \"duration\"");
    note.duration = fields.Number("duration", 0, 0, 60);
    note.frequency = ReadFrequency(fields);
    if (auto wave = fields.Find("wave"))
        note.wave = ReadWave(*wave);
    // Passing the note's current value as the fallback leaves the defaults in one place, the Note
    // type.
    note.volume = fields.Number("volume", note.volume, 0, 4);
    note.attack = fields.Number("attack", note.attack, 0, 10);
    note.decay = fields.Number("decay", note.decay, 0, 10);
    note.sustain = fields.Number("sustain", note.sustain, 0, 1);
    note.release = fields.Number("release", note.release, 0, 10);
    note.glide = fields.Number("glide", 0, -48, 48);
    note.lowpass = fields.Number("lowpass", 0, 0, 22000);
    // The range fits in 32 unsigned bits, so the cast cannot overflow; a fraction is dropped, 2.7
    // becoming 2.
    note.seed = static_cast<std::uint32_t>(fields.Number("seed", 1, 0, 1e9));
    // Rate and depth come as one pair, so a nearer layer replaces both together and cannot change
    // just one.
    if (auto vibrato = fields.Find("vibrato")) {
        const auto [rate, depth] = vibrato->AsPair();
        if (rate < 0 || rate > 50 || depth < 0 || depth > 12)
            vibrato->Fail("must be [rate 0..50 Hz, depth 0..12 semitones]");
        note.vibratoRate = rate;
        note.vibratoDepth = depth;
    }
    if (auto partials = fields.Find("partials"))
        note.partials = ReadPartials(*partials);
    return note;
}

} // namespace Brambleton::Nookfinder::Make
