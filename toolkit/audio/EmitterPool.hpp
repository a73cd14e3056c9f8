#pragma once
// Idle emitters by kind, the part both audio managers share: each kind (the default template, every
// template of the resource folder, every template a bank selects) has a stack of inactive emitters under
// the manager; a play takes the top one or makes one, and a finished sound goes back on its stack. Also the
// flow-control play, which watches a sound with a routine and reports its end.
//
// An emitter is the scene object that carries the audio source of an instance; instances are named after
// their template, which is their pool key. The manager owns every emitter it makes and never destroys one.

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class EmitterPool {
public:
    // Whether a watched sound is over, asked once a frame.
    using ReleaseCondition = std::function<bool(Engine::AudioSource*)>;
    // Told the engine's instance identifier of the clip when a watched sound has stopped.
    using WhenSoundStop = std::function<void(std::uint64_t)>;

    virtual ~EmitterPool() = default;

    // Idle emitters by pool key; the top of a stack is its back. Each sits in one stack, inactive, under
    // the manager.
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::AudioSource>>> _pool;
    // Folder templates by name.
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> _poolSource;

    // Makes one idle emitter of the default kind and of each template of the resource folder.
    void LoadAllAudioSources();

    // An idle emitter of the default kind, activated, or a new one (which joins its stack when it is
    // released).
    Engine::AudioSource* GetAudioSource();
    // By folder template name; callers test IsSourceExisting first.
    Engine::AudioSource* GetAudioSource(const std::string& with);
    bool IsSourceExisting(const std::string& audioSourceLookingFor) const;
    // The folder kind of that name when there is one, else the default kind.
    Engine::AudioSource* KindOrDefault(const std::string& audioSource);

    // Plays the emitter's clip and waits for its end (or the condition), then returns the emitter and calls
    // `whenSoundStop`. Runs on the routine holder.
    Engine::Routine AutoRelease(Engine::AudioSource* source, bool loop, ReleaseCondition updateCondition,
                                WhenSoundStop whenSoundStop);

protected:
    // The default template is read from `resourcePath`, the folder kinds from `folder`; `defaultSource` and
    // `defaultSourceName` are the manager's own; `owner` names it in messages.
    EmitterPool(std::string owner, std::string resourcePath, std::string folder,
                Engine::Ref<Engine::GameObject>& defaultSource, std::string& defaultSourceName);

    // The manager: emitters live under its object.
    virtual Engine::Component& Home() = 0;

    // Loads the default template and takes its name.
    void LoadDefaultSource();
    // Clip, pitch, loop and place on `source`, then the watching routine; `source`, or none without one.
    Engine::AudioSource* PlayWatched(Engine::AudioClip* clip, Engine::AudioSource* source,
                                     Engine::Vector3 position, float pitch, ReleaseCondition releaseCondition,
                                     bool loop, WhenSoundStop whenSoundStop, Engine::GameObject* parent);
    // An idle emitter of the kind a bank selector chooses (under `key`), else a new instance of its template
    // named like it (whose stack is made empty if it has none yet); none, with an error, without a template.
    template <typename Selector>
    Engine::AudioSource* TakeSelected(const std::string& key, const Selector& with) {
        if (Engine::AudioSource* emitter = TakeOrMake(key, with.Template())) {
            return emitter;
        }
        if (with.Template() == nullptr) {
            NoTemplate(with.Item() != nullptr ? with.Item()->name() : std::string(), with.Index());
        }
        return nullptr;
    }
    // Deactivates the emitter, puts it under the manager and on the stack `key`, when there is one.
    void Shelve(Engine::AudioSource& source, const std::string& key);
    // Clip, pitch, loop flag and placement: local to `parent` when given, else in the world.
    static void Prepare(Engine::AudioSource& source, Engine::AudioClip* clip, Engine::Vector3 position,
                        float pitch, bool loop, Engine::GameObject* parent);

    const std::string& owner() const { return owner_; }

private:
    // None without a template.
    Engine::AudioSource* TakeOrMake(const std::string& key, const Engine::GameObject* source);
    void NoTemplate(const std::string& bank, int index) const;
    // Held with the source as its owner: it never resumes once the source is destroyed.
    static Engine::Routine Watch(Engine::Ref<Engine::Component> home, Engine::AudioSource& source, bool loop,
                                 ReleaseCondition updateCondition, WhenSoundStop whenSoundStop);

    // An instance of the template under the manager, named `name`, and its audio source.
    Engine::AudioSource* MakeEmitter(const Engine::GameObject& source, const std::string& name);
    // Makes the kind's first idle emitter.
    void Warm(const Engine::GameObject& source, const std::string& name);
    Engine::AudioSource* PopIdle(const std::string& key);

    std::string owner_;
    std::string resourcePath_;
    std::string folder_;
    Engine::Ref<Engine::GameObject>* defaultSource_;
    std::string* defaultSourceName_;
};

} // namespace Brambleton::Tools
