/*
 * Turns a sound's written score into a flat list of timed notes. ReadComposition parses the
 * phrases into steps first, then walks the sections in order, and AddPhrase places the notes of
 * each entry. The entries of a section start together, and the section's length decides where the
 * next begins. Lengths stay in beats until they are multiplied by the beat's seconds during
 * placement. The checks rely on Fail not returning, since the code after them uses the values as
 * valid.
 */
#include "tools/make/Composition.hpp"

#include "tools/make/NoteFields.hpp"
#include "tools/make/NoteName.hpp"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace Brambleton::Nookfinder::Make {

namespace {

// One step of a melody: the notes that start together (none: a rest) and how many beats it lasts.
struct Step {
    std::vector<std::string> pitches;
    double beats = 1;
};

struct Phrase {
    // Kept whole, because its note fields are one of the layers each of its notes is read through.
    Description fields;
    std::optional<Description> instrument; // the named sound of "instruments" it is played on
    std::vector<Step> steps;
    // The sum of its steps, or a larger number given by the phrase, which adds silence at its end.
    double beats = 0;
    double gate = 0.9; // the share of a step its notes sound before their release
};

double ReadBeats(const Description& melody, const std::string& token, const std::string& text) {
    char* end = nullptr;
    const double beats = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, since strtod then stops at the terminator as if all had been
    // read. The negated comparison also turns away NaN, which strtod accepts.
    if (text.empty() || *end != '\0' || !(beats > 0) || beats > 64)
        melody.Fail("has \"" + token + "\": the beats after ':' must be a number above 0, at most 64");
    return beats;
}

// "D5 B4:0.5 - G4+B4+D5:2 | ...": notes (several joined by '+' sound together) or '-' for a rest, each
// with its beats after ':' (1 without); bars ('|') are for the reader.
std::vector<Step> ReadMelody(const Description& melody) {
    std::vector<Step> steps;
    std::istringstream tokens(melody.AsString());
    for (std::string token; tokens >> token;) {
        if (token == "|")
            continue;
        // "G4+B4+D5:2" splits into three pitches and 2 beats; without a colon, the whole token is
        // notes and the step keeps its 1 beat.
        const std::size_t colon = token.find(':');
        Step step;
        if (colon != std::string::npos)
            step.beats = ReadBeats(melody, token, token.substr(colon + 1));
        const std::string notes = token.substr(0, colon);
        if (notes != "-") {
            std::istringstream chord(notes);
            for (std::string pitch; std::getline(chord, pitch, '+');) {
                if (!NoteFrequency(pitch))
                    melody.Fail("has \"" + token + "\": \"" + pitch +
                                "\" is no note name such as \"C5\" or \"F#4\"");
                step.pitches.push_back(pitch);
            }
        }
        // A rest is stored too, without pitches, so that it still takes up its beats.
        steps.push_back(std::move(step));
    }
    if (steps.empty())
        melody.Fail("must hold at least one note or rest");
    return steps;
}

Phrase ReadPhrase(const Description& node, const std::optional<Description>& instruments) {
    std::vector<std::string_view> allowed(std::begin(kSharedNoteFields), std::end(kSharedNoteFields));
    allowed.insert(allowed.end(), {"melody", "instrument", "gate", "beats"});
    node.AllowOnly(allowed);
    Phrase phrase{node, {}, ReadMelody(node["melody"])};
    if (const auto instrument = node.Find("instrument")) {
        if (!instruments || !instruments->Has(instrument->AsString()))
            instrument->Fail("names no instrument of \"instruments\"");
        phrase.instrument = (*instruments)[instrument->AsString()];
    }
    for (const Step& step : phrase.steps)
        phrase.beats += step.beats;
    if (const auto beats = node.Find("beats")) {
        // A melody of 3.5 beats can be stretched to 4 but not cut to 3.
        if (beats->AsNumber() < phrase.beats)
            beats->Fail("must be at least the melody's own beats");
        phrase.beats = beats->AsNumber();
    }
    phrase.gate = node.Number("gate", phrase.gate);
    // The default passes this test, so the field is present whenever the error names it.
    if (!(phrase.gate > 0) || phrase.gate > 1)
        node["gate"].Fail("must be above 0 and at most 1");
    return phrase;
}

double ReadTranspose(const Description& node) {
    const double semitones = node.Number("transpose", 0);
    if (std::abs(semitones) > 48)
        node["transpose"].Fail("must be from -48 to 48 semitones");
    return semitones;
}

// What a section plays: a phrase by name, or {"phrase", "transpose", "with"}.
struct Entry {
    // Points into the map of phrases, which must outlive the entry.
    const Phrase* phrase = nullptr;
    double transpose = 0;
    std::optional<Description> with;
};

Entry ReadEntry(const Description& node, const std::map<std::string, Phrase>& phrases) {
    Entry entry;
    // A plain string is itself the phrase's name; an object gives it under "phrase".
    std::optional<Description> name = node;
    if (node.json().is_object()) {
        node.AllowOnly({"phrase", "transpose", "with"});
        name = node["phrase"];
        entry.transpose = ReadTranspose(node);
        entry.with = node.Find("with");
        if (entry.with)
            entry.with->AllowOnly(kSharedNoteFields);
    }
    const auto found = phrases.find(name->AsString());
    if (found == phrases.end())
        name->Fail("names no phrase of \"phrases\"");
    entry.phrase = &found->second;
    return entry;
}

// The notes of one phrase from `start` seconds, each read through the entry's, the section's, the
// phrase's, its instrument's and the sound's fields in that order.
void AddPhrase(const Entry& entry, const std::optional<Description>& sectionWith, double sectionTranspose,
               const std::optional<Description>& defaults, double start, double beat,
               std::vector<Note>& notes) {
    const Phrase& phrase = *entry.phrase;
    // Twelve semitones double the frequency: an entry at 5 in a section at 7 gives a ratio of 2.
    // Each is limited to 48 on its own, so together they can reach 96.
    const double ratio = std::pow(2.0, (entry.transpose + sectionTranspose) / 12.0);
    double at = start;
    for (std::size_t index = 0; index < phrase.steps.size(); ++index) {
        const Step& step = phrase.steps[index];
        for (const std::string& pitch : step.pitches) {
            // The gate shortens the sound but not the step: 2 beats of 0.5 seconds at gate 0.9
            // sound for 0.9 seconds, and the next step starts after a full second.
            const nlohmann::json placed = {
                {"note", pitch}, {"start", at}, {"duration", step.beats * beat * phrase.gate}};
            std::vector<Description> layers{
                Description(placed, phrase.fields.path() + ".melody[" + std::to_string(index) + "]")};
            // The order is the precedence, from the most specific to the most general; absent
            // layers are skipped.
            for (const auto& layer : {entry.with, sectionWith, std::optional<Description>(phrase.fields),
                                      phrase.instrument, defaults}) {
                if (layer)
                    layers.push_back(*layer);
            }
            Note note = ReadNote(NoteFields(std::move(layers)));
            // Applied after reading, because the note field holds the name as written, before
            // transposing.
            note.frequency *= ratio;
            notes.push_back(note);
        }
        at += step.beats * beat;
    }
}

} // namespace

Composition ReadComposition(const Description& sound, const std::optional<Description>& defaults) {
    Composition composition;
    const auto sections = sound.Find("sections");
    // A sound without sections is no error and returns with no notes added, unless it has phrases
    // that nothing would play.
    if (!sections) {
        if (sound.Has("phrases"))
            sound.Fail("has \"phrases\" but no \"sections\" that play them");
        return composition;
    }
    const double beat = sound.Number("beat", 0.5);
    if (!(beat >= 0.05) || beat > 4)
        sound["beat"].Fail("must be from 0.05 to 4 seconds");
    const auto instruments = sound.Find("instruments");
    if (instruments) {
        if (!instruments->json().is_object())
            instruments->Fail("must be an object of named sounds");
        // Checked here, so that a wrong field is reported even in an instrument no phrase uses.
        for (const auto& [name, unused] : instruments->json().items())
            (*instruments)[name].AllowOnly(kSharedNoteFields);
    }
    // Filled completely before the sections are read, since their entries look phrases up by name
    // and keep pointers to them.
    std::map<std::string, Phrase> phrases;
    const Description phraseList = sound["phrases"];
    if (!phraseList.json().is_object())
        phraseList.Fail("must be an object of named phrases");
    for (const auto& [name, unused] : phraseList.json().items())
        phrases.emplace(name, ReadPhrase(phraseList[name], instruments));

    double start = 0;
    for (std::size_t index = 0; index < sections->Size(); ++index) {
        const Description section = sections->At(index);
        section.AllowOnly({"play", "transpose", "with", "beats"});
        const double transpose = ReadTranspose(section);
        const auto with = section.Find("with");
        if (with)
            with->AllowOnly(kSharedNoteFields);
        const Description play = section["play"];
        double beats = 0;
        for (std::size_t e = 0; e < play.Size(); ++e) {
            const Entry entry = ReadEntry(play.At(e), phrases);
            AddPhrase(entry, with, transpose, defaults, start, beat, composition.notes);
            // The longest phrase sets the length: 8 and 6 beats give 8. If the section's own beats
            // are 10, the next one starts 10 beats on, after 2 of silence.
            beats = std::max(beats, entry.phrase->beats);
        }
        if (const auto own = section.Find("beats")) {
            if (own->AsNumber() < beats)
                own->Fail("must be at least the longest phrase the section plays");
            beats = own->AsNumber();
        }
        // Every phrase lasts more than 0 beats, so 0 here means an empty list. A section with
        // beats of its own may play nothing and acts as a pause.
        if (beats <= 0)
            play.Fail("must play at least one phrase");
        start += beats * beat;
    }
    if (start > kLongestSound)
        sections->Fail("last longer than 300 seconds");
    // The end of the last section, not of the last note, so closing rests count.
    composition.length = start;
    return composition;
}

} // namespace Brambleton::Nookfinder::Make
