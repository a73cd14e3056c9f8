/*
 * Registers the tool library's types by calling one function after another in a fixed order, with
 * the engine's types first. The functions are declared here by hand instead of through headers, so
 * a mismatch in name or namespace is found by the linker, not the compiler. A new type needs two
 * entries: a declaration in the namespace that defines its function, and a call in the group for
 * its folder. A declaration without a call builds without complaint and leaves the type
 * unregistered.
 */
#include "toolkit/RegisterToolkit.hpp"

#include "engine/RegisterEngine.hpp"

// Each registers what one source file defines; it is defined in that file.
namespace Brambleton::Tools {
// The definition must have external linkage, so in its own file it stands outside the unnamed
// namespace, as RegisterAnimationClipMinified does. The direct call below also makes the linker
// take that object file out of a static library; a file that nothing refers to would be left out.
void RegisterAnimationClipMinified();
void RegisterAnimationMinifiedContainer();
void RegisterAnimationMinifiedController();
void RegisterAnimationSelector();
void RegisterAnimationTrigger();
void RegisterDataEnum_Animation();
void RegisterDataEnum_Animation_Delayed();
void RegisterDataEnum_Animation_RandomDelayed();
void RegisterRandomStartAnimation();
void RegisterAudioClipBank();
void RegisterAudioContainer();
void RegisterAudioController();
void RegisterAudioSourceBank();
void RegisterAudioSwitchToggle();
void RegisterBackgroundMusic();
void RegisterDataEnum_AudioClipBank();
void RegisterDataEnum_AudioSourceBank();
void RegisterPooledAudioManager();
void RegisterSoundEffectsGroup();
void RegisterBanks();
void RegisterDataEnums();
// The spelling is part of the symbol: this must match the defining file letter by letter, and
// RegisterSoundEmitter below is spelled differently.
void RegisterGlobalSoundEmmiter();
void RegisterPlayAudio();
void RegisterRemoteSoundEmmiter();
void RegisterSoundEmitter();
void RegisterCameraManned();
void RegisterDelimitor();
void RegisterGUID();
void RegisterGUIDData();
void RegisterGUIDSelect();
void RegisterGUIDs();
void RegisterLayerMaskEnum();
void RegisterSortingLayerEnum();
void RegisterMinMaxSlider();
void RegisterScriptableOverrideBase();
void RegisterDevelopmentOnly();
void RegisterCoroutineHolder();
void RegisterAutoLoad();
void RegisterMonoSingletonBase();
void RegisterGameStatesDatabase();
void RegisterStateAble();
void RegisterTypeStates();
void RegisterDialogBox();
void RegisterDialogBoxCaller();
void RegisterDialogBoxEventData();
void RegisterDialogBoxTemplate();
void RegisterDialogElement();
void RegisterPooledDialogBox();
void RegisterFxContainer();
void RegisterFxController();
void RegisterFxPlayer();
void RegisterPooledFxManager();
void RegisterCurve();
void RegisterPathSaved();
void RegisterPathViewer();
void RegisterOnTouch();
void RegisterTouchCovfefe();
void RegisterTouchEventManager();
void RegisterAnimationEvent();
void RegisterConsequence();
// Container, Controller and Selector take up short names for the whole Tools namespace. A second
// type of the same name needs its own prefix, as AudioContainer and FxContainer have, or the two
// definitions clash at link time.
void RegisterContainer();
void RegisterController();
void RegisterInteractablePrefab();
void RegisterInteractionContainer();
void RegisterInteractionController();
void RegisterSelector();
void RegisterImageSwap();
void RegisterLocalizedData();
void RegisterLocalizedText();
void RegisterRTLLayoutMirror();
void RegisterRTLTextAligner();
void RegisterTextReplacer();
void RegisterTextReplacerBase();
void RegisterTextReplacer_Interaction();
void RegisterTranslation();
void RegisterTranslationAsset();
void RegisterTranslationCategory();
void RegisterTranslationData();
void RegisterTranslationEntry();
void RegisterActionAfterDelay();
void RegisterMoveSin();
void RegisterUISizer();
void RegisterInfoCaller();
void RegisterInfoMenu();
void RegisterLaunchLink();
void RegisterLogoItem();
void RegisterLogoManager();
void RegisterSendMail();
void RegisterShareAppLink();
void RegisterStoreBuildSwitches();
void RegisterExit();
void RegisterExitApps();
void RegisterLoadExit();
void RegisterParentalCheckManager();
void RegisterPopUpBase();
void RegisterPopUpExit();
void RegisterPopUpExitCaller();
void RegisterRateMe();
void RegisterRateMeBase();
void RegisterRateMeCaller();
void RegisterRateMeManager();
void RegisterRateMeRequest();
void RegisterRateMeStore();
void RegisterRateMe_Linker();
void RegisterRequestRateMeBySessionCount();
void RegisterDeleteSave();
void RegisterDeleteSaveCaller();
void RegisterEnable_GameObject_Saves();
void RegisterLayerSorting();
void RegisterCinematicEvent();
void RegisterLoadScene();
void RegisterOnTransition();
void RegisterTransition();
void RegisterBackButtonCatcher();
void RegisterBackButtonRegister();
void RegisterBackButtonThroughUI();
void RegisterBackButtonThroughUI_ButtonRepeatable();
void RegisterButtonRepeatable();
void RegisterCustomImage();
void RegisterCustomScroller();
// Differs from RegisterBackButtonRegister by one letter; they are two functions and both are
// called.
void RegisterIBackButtonRegister();
void RegisterImageSwitcher();
void RegisterLayoutExpander();
void RegisterVerticalLayoutExpand();
} // namespace Brambleton::Tools

namespace Brambleton::Tools::Property {
// These live in a nested namespace. Declared directly in Tools and called without the prefix, they
// would still compile and then fail to link.
void RegisterAnimationCurveV3();
void RegisterEnumFlags();
void RegisterEnumMask();
} // namespace Brambleton::Tools::Property

namespace Brambleton::Tools::Audio {
void RegisterAudioMixerTargetSnapshoot();
} // namespace Brambleton::Tools::Audio

namespace Brambleton::Tools::PlanarMeshGenerator {
void RegisterMeshGenerator();
} // namespace Brambleton::Tools::PlanarMeshGenerator

namespace Brambleton::Utils::Graphics {
// Utils, Ads and TovelPub sit beside Tools, not inside it, so their declarations need blocks of
// their own under Brambleton.
void RegisterScrollingUVs();
} // namespace Brambleton::Utils::Graphics

namespace Brambleton::Ads {
void RegisterAdsDownloader();
void RegisterAdsManifest();
void RegisterAdsStamp();
} // namespace Brambleton::Ads

namespace Brambleton::TovelPub {
void RegisterAdsAssetsLoader();
void RegisterAdsLink();
void RegisterAssetsDownloader();
void RegisterAssetsResources();
void RegisterPlayPauseButton();
void RegisterReturnHome();
void RegisterStampAds();
void RegisterVideoPlayerResources();
void RegisterVideoPlayerToRawImage();
} // namespace Brambleton::TovelPub

namespace Brambleton::Tools {

// Does its work on the first call and returns at once on later ones, so several layers can call it
// without knowing who came first. The calls run from top to bottom, and a register function can
// count only on what stands above it.
void RegisterToolkit() {
    // The flag is a plain bool tested without a lock, so the first call has to finish before
    // another thread makes one.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call that comes back here during registration returns
    // instead of running the list again.
    registered = true;
    // Toolkit types build on the engine's: AnimationClipMinified, for one, names Engine::DataAsset
    // as its base.
    Engine::RegisterEngine();
    // animation
    RegisterAnimationClipMinified();
    // Groups follow source folders, not namespaces, which is why this Property function stands
    // here while EnumFlags and EnumMask come under core/property.
    Property::RegisterAnimationCurveV3();
    // Within a group the order is by type name, leaving out the namespace, and not by dependence.
    // A type that needs another one registered first cannot rely on its place here unless the
    // names happen to fall that way.
    RegisterAnimationMinifiedContainer();
    RegisterAnimationMinifiedController();
    RegisterAnimationSelector();
    RegisterAnimationTrigger();
    RegisterDataEnum_Animation();
    RegisterDataEnum_Animation_Delayed();
    RegisterDataEnum_Animation_RandomDelayed();
    RegisterRandomStartAnimation();

    // audio
    RegisterAudioClipBank();
    RegisterAudioContainer();
    RegisterAudioController();
    RegisterAudioSourceBank();
    RegisterAudioSwitchToggle();
    RegisterBackgroundMusic();
    RegisterDataEnum_AudioClipBank();
    RegisterDataEnum_AudioSourceBank();
    RegisterPooledAudioManager();
    RegisterSoundEffectsGroup();

    // audio/legacy
    Audio::RegisterAudioMixerTargetSnapshoot();
    RegisterBanks();
    RegisterDataEnums();
    RegisterGlobalSoundEmmiter();
    RegisterPlayAudio();
    RegisterRemoteSoundEmmiter();
    RegisterSoundEmitter();

    // camera
    RegisterCameraManned();
    RegisterDelimitor();

    // core/guid
    RegisterGUID();
    RegisterGUIDData();
    RegisterGUIDSelect();
    RegisterGUIDs();

    // core/layers
    RegisterLayerMaskEnum();
    RegisterSortingLayerEnum();

    // core/misc
    RegisterMinMaxSlider();

    // core/override
    RegisterScriptableOverrideBase();

    // core/platform
    RegisterDevelopmentOnly();

    // core/property
    Property::RegisterEnumFlags();
    Property::RegisterEnumMask();

    // core/routine
    RegisterCoroutineHolder();

    // core/singleton
    RegisterAutoLoad();
    RegisterMonoSingletonBase();

    // core/state
    RegisterGameStatesDatabase();
    RegisterStateAble();
    RegisterTypeStates();

    // dialog
    RegisterDialogBox();
    RegisterDialogBoxCaller();
    RegisterDialogBoxEventData();
    RegisterDialogBoxTemplate();
    RegisterDialogElement();
    RegisterPooledDialogBox();

    // fx
    RegisterFxContainer();
    RegisterFxController();
    RegisterFxPlayer();
    RegisterPooledFxManager();

    // geometry
    RegisterCurve();
    PlanarMeshGenerator::RegisterMeshGenerator();
    RegisterPathSaved();
    RegisterPathViewer();

    // graphics
    Utils::Graphics::RegisterScrollingUVs();

    // input
    RegisterOnTouch();
    RegisterTouchCovfefe();
    RegisterTouchEventManager();

    // interaction
    RegisterAnimationEvent();
    RegisterConsequence();
    RegisterContainer();
    RegisterController();
    RegisterInteractablePrefab();
    RegisterInteractionContainer();
    RegisterInteractionController();
    RegisterSelector();

    // localization
    RegisterImageSwap();
    RegisterLocalizedData();
    RegisterLocalizedText();
    RegisterRTLLayoutMirror();
    RegisterRTLTextAligner();
    RegisterTextReplacer();
    RegisterTextReplacerBase();
    // An underscore comes after the capital letters in ASCII, so TextReplacer_Interaction follows
    // TextReplacerBase.
    RegisterTextReplacer_Interaction();
    RegisterTranslation();
    RegisterTranslationAsset();
    RegisterTranslationCategory();
    RegisterTranslationData();
    RegisterTranslationEntry();

    // motion
    RegisterActionAfterDelay();
    RegisterMoveSin();
    RegisterUISizer();

    // outbound
    RegisterInfoCaller();
    RegisterInfoMenu();
    RegisterLaunchLink();
    RegisterLogoItem();
    RegisterLogoManager();
    RegisterSendMail();
    RegisterShareAppLink();
    RegisterStoreBuildSwitches();

    // popup
    RegisterExit();
    RegisterExitApps();
    RegisterLoadExit();
    RegisterParentalCheckManager();
    RegisterPopUpBase();
    RegisterPopUpExit();
    RegisterPopUpExitCaller();
    RegisterRateMe();
    RegisterRateMeBase();
    RegisterRateMeCaller();
    RegisterRateMeManager();
    RegisterRateMeRequest();
    RegisterRateMeStore();
    RegisterRateMe_Linker();
    RegisterRequestRateMeBySessionCount();

    // promotion/ads
    Ads::RegisterAdsDownloader();
    // Ads is found by looking outward from Tools to Brambleton. A namespace called Ads inside
    // Tools would be found first and hide this one.
    Ads::RegisterAdsManifest();
    Ads::RegisterAdsStamp();

    // promotion/pub
    TovelPub::RegisterAdsAssetsLoader();
    TovelPub::RegisterAdsLink();
    TovelPub::RegisterAssetsDownloader();
    TovelPub::RegisterAssetsResources();
    TovelPub::RegisterPlayPauseButton();
    TovelPub::RegisterReturnHome();
    TovelPub::RegisterStampAds();
    TovelPub::RegisterVideoPlayerResources();
    TovelPub::RegisterVideoPlayerToRawImage();

    // saves
    RegisterDeleteSave();
    RegisterDeleteSaveCaller();
    RegisterEnable_GameObject_Saves();

    // sorting
    RegisterLayerSorting();

    // transition
    RegisterCinematicEvent();
    RegisterLoadScene();
    RegisterOnTransition();
    RegisterTransition();

    // ui
    RegisterBackButtonCatcher();
    RegisterBackButtonRegister();
    RegisterBackButtonThroughUI();
    RegisterBackButtonThroughUI_ButtonRepeatable();
    RegisterButtonRepeatable();
    RegisterCustomImage();
    RegisterCustomScroller();
    RegisterIBackButtonRegister();
    RegisterImageSwitcher();
    RegisterLayoutExpander();
    // Each function declared above is called once in this list; keep the two in step when a type
    // is added or removed.
    RegisterVerticalLayoutExpand();
}

} // namespace Brambleton::Tools
