/*
 * Runs one registration function for each engine source file that defines reflected types, and
 * does so once per program. The functions are declared here by hand and then called in groups that
 * follow the engine's folders. The only state is the flag inside RegisterEngine, which turns
 * repeated calls into no-ops. Registration has to come before content is read, because loading
 * looks types up by their registered names.
 */
#include "engine/RegisterEngine.hpp"

// Each registers what one source file defines; it is defined in that file.
namespace Engine {
// A new source file needs both a declaration here and a call in RegisterEngine. A declaration
// without its call still compiles and links, but the types stay unregistered; a call without a
// definition fails at link time.
void RegisterAnimation();
void RegisterAnimationClip();
void RegisterAnimationCurve();
void RegisterAnimator();
void RegisterAnimatorController();
void RegisterAudioClip();
void RegisterAudioMixer();
void RegisterAudioMixerGroup();
void RegisterAudioMixerSnapshot();
void RegisterAudioSource();
void RegisterObjectReader();
void RegisterParticleSystem();
void RegisterBoxCollider();
void RegisterBoxCollider2D();
void RegisterCircleCollider2D();
void RegisterCollider();
void RegisterCollider2D();
void RegisterEdgeCollider2D();
void RegisterMeshCollider();
void RegisterPolygonCollider2D();
void RegisterSphereCollider();
void RegisterSystemLanguage();
void RegisterCamera();
void RegisterMesh();
void RegisterMeshFilter();
void RegisterMeshRenderer();
void RegisterRenderer();
void RegisterSprite();
void RegisterSpriteAtlas();
void RegisterSpriteRenderer();
void RegisterTexture();
void RegisterTextAsset();
void RegisterComponent();
void RegisterGameObject();
void RegisterTransform();
void RegisterTimelinePlayer();
void RegisterAnimationTriggers();
void RegisterProportionFitter();
void RegisterButton();
void RegisterCanvas();
void RegisterCanvasGroup();
void RegisterCanvasScaler();
void RegisterColorBlock();
void RegisterContentSizeFitter();
void RegisterEventSystem();
void RegisterFont();
void RegisterGraphic();
void RegisterHorizontalLayoutGroup();
void RegisterHorizontalOrVerticalLayoutGroup();
void RegisterImage();
void RegisterLayoutElement();
void RegisterRawImage();
void RegisterRectMask2D();
void RegisterRectOffset();
void RegisterRectTransform();
void RegisterRichText();
void RegisterScrollRect();
void RegisterSelectable();
void RegisterSlider();
void RegisterText();
void RegisterVerticalLayoutGroup();
void RegisterVideoPlayer();
} // namespace Engine

namespace Engine {

void RegisterEngine() {
    // A plain flag without a lock: the first call must have returned before another thread calls
    // this or reads the registry.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work rather than after it, so a nested call returns at once instead of
    // registering everything twice. It therefore means "started", not "finished".
    registered = true;
    // animation
    RegisterAnimation();
    // Order does not follow dependencies: the clip's curve records hold an AnimationCurve, which
    // is registered one line later, and Animation names Component as its base long before
    // RegisterComponent runs. A registration function must not count on another having run.
    RegisterAnimationClip();
    RegisterAnimationCurve();
    RegisterAnimator();
    RegisterAnimatorController();

    // audio
    RegisterAudioClip();
    RegisterAudioMixer();
    RegisterAudioMixerGroup();
    RegisterAudioMixerSnapshot();
    RegisterAudioSource();

    // data
    RegisterObjectReader();

    // particles
    RegisterParticleSystem();

    // physics
    RegisterBoxCollider();
    RegisterBoxCollider2D();
    RegisterCircleCollider2D();
    RegisterCollider();
    RegisterCollider2D();
    RegisterEdgeCollider2D();
    RegisterMeshCollider();
    RegisterPolygonCollider2D();
    RegisterSphereCollider();

    // platform
    RegisterSystemLanguage();

    // render
    RegisterCamera();
    RegisterMesh();
    RegisterMeshFilter();
    RegisterMeshRenderer();
    RegisterRenderer();
    RegisterSprite();
    RegisterSpriteAtlas();
    RegisterSpriteRenderer();
    RegisterTexture();

    // resources
    RegisterTextAsset();

    // scene
    RegisterComponent();
    RegisterGameObject();
    RegisterTransform();

    // timeline
    RegisterTimelinePlayer();

    // ui
    RegisterAnimationTriggers();
    RegisterProportionFitter();
    RegisterButton();
    RegisterCanvas();
    RegisterCanvasGroup();
    RegisterCanvasScaler();
    RegisterColorBlock();
    RegisterContentSizeFitter();
    RegisterEventSystem();
    RegisterFont();
    RegisterGraphic();
    RegisterHorizontalLayoutGroup();
    RegisterHorizontalOrVerticalLayoutGroup();
    RegisterImage();
    RegisterLayoutElement();
    RegisterRawImage();
    RegisterRectMask2D();
    RegisterRectOffset();
    RegisterRectTransform();
    RegisterRichText();
    RegisterScrollRect();
    RegisterSelectable();
    RegisterSlider();
    RegisterText();
    RegisterVerticalLayoutGroup();

    // video
    RegisterVideoPlayer();
}

} // namespace Engine
