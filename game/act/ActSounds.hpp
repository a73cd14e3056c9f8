#pragma once
// The act's find sounds: a collectible's note rising with each member heard, the jingles of a finished
// collection and a found unique item, and the music ducked under each.

#include "toolkit/audio/AudioPlayer.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"

namespace Engine {
class GameObject;
}

namespace Brambleton::Nookfinder {

class GameManager;

class ActSounds {
public:
    explicit ActSounds(GameManager& act) : act_(act) {}

    float GetSoundPitchForCollection(const Engine::GameObject& pObject);
    void PlayCollectibleSound(float pPitch, const Engine::GameObject& pCollectionObject);
    void PlayCollectionDoneSound();
    void PlayUniqueSound();
    static const Tools::AudioPlayer* PlayClip(const Tools::DataEnum_AudioClipBank& clip, float pitch);
    // PlayClip under which the music is ducked for the clip's length; nothing without a clip.
    static void PlayFindClip(const Tools::DataEnum_AudioClipBank& clip, float pitch);
    // The music is ducked under the outro's fanfare (its AudioSource) as under a find.
    static void DuckUnderFanfare(const Engine::GameObject& outro);

private:
    GameManager& act_;
};

} // namespace Brambleton::Nookfinder
