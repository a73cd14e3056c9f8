/*
 * Chooses and plays the sound of a find and lowers the music for as long as it lasts. The
 * collection number, derived from the object's name, selects the clip, the tab and the counter
 * behind the rising pitch.
 */
#include "game/act/ActSounds.hpp"

#include "game/act/GameManager.hpp"
#include "game/act/OngletScript.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "toolkit/audio/BackgroundMusic.hpp"
#include "toolkit/audio/PooledAudioManager.hpp"

namespace Brambleton::Nookfinder {

// Each call counts as one member heard, so call it once per find. With a pitch_step of 0.1 the
// calls for a collection return 1, 1.1, 1.2 and so on; an object of no known collection gets 1 and
// counts nothing.
float ActSounds::GetSoundPitchForCollection(const Engine::GameObject& pObject) {
    const int index = act_.CollectionIndexOf(pObject);
    if (index < 0 || index >= static_cast<int>(act_.InitialPitchForObjects.size())) {
        return 1;
    }
    int& heard = act_.InitialPitchForObjects[static_cast<std::size_t>(index)];
    const int before = heard++;
    return 1 + act_.pitch_step * static_cast<float>(before);
}

const Tools::AudioPlayer* ActSounds::PlayClip(const Tools::DataEnum_AudioClipBank& clip, float pitch) {
    return Tools::PooledAudioManager::PlaySound(&clip, nullptr, {}, pitch, false, nullptr);
}

void ActSounds::PlayFindClip(const Tools::DataEnum_AudioClipBank& clip, float pitch) {
    // The music steps back while a find is heard.
    if (const Tools::AudioPlayer* player = PlayClip(clip, pitch)) {
        // A higher pitch plays faster: two seconds at pitch 1.25 last 1.6 seconds.
        Tools::BackgroundMusic::Duck(player->Lifetime() / pitch);
    }
}

void ActSounds::DuckUnderFanfare(const Engine::GameObject& outro) {
    // The outro's fanfare starts as the outro shows.
    const auto* fanfare = outro.GetComponent<Engine::AudioSource>();
    if (fanfare != nullptr && fanfare->clip.get() != nullptr) {
        Tools::BackgroundMusic::Duck(fanfare->clip.get()->length() / fanfare->pitch);
    }
}

void ActSounds::PlayCollectibleSound(float pPitch, const Engine::GameObject& pCollectionObject) {
    const int index = act_.CollectionIndexOf(pCollectionObject);
    OngletScript* onglet = act_.CollectionOnglet(index);
    // While the tab's counter stands at 1, the jingle replaces the note and ignores pPitch. An
    // unknown object has index -1, hence no tab and no clip, and stays silent.
    if (onglet != nullptr && onglet->internalCollectionCounterOffClock == 1) {
        PlayFindClip(act_.jingle_CollectionDone, 1);
    } else if (index >= 0 && index < static_cast<int>(act_.sound_Collection.size())) {
        PlayFindClip(act_.sound_Collection[static_cast<std::size_t>(index)], pPitch);
    }
}

void ActSounds::PlayCollectionDoneSound() {
    PlayFindClip(act_.jingle_CollectionDone, 1);
}

void ActSounds::PlayUniqueSound() {
    PlayFindClip(act_.jingle_ObjectDone, 1);
}

} // namespace Brambleton::Nookfinder
