/*
 * Drives the game frame by frame through a harness, sending taps and drags and reading the game's
 * own objects to decide where they go and when to go on. From the menu it picks an open act,
 * scrolls to its button and taps it. Within an act it repeats one round until nothing is hidden:
 * take the nearest thing, drag it into view, tap it, wait for it to land. Waiting means stepping
 * the harness up to a limit, and since objects may vanish in those frames, they are looked up
 * again or held weakly. A step that gets stuck returns an error that is passed up to the caller.
 */
#include "app/AutoPlayer.hpp"

#include "game/act/GameManager.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/menu/ButtonActScript.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/transition/Transition.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Brambleton::Nookfinder::App {
namespace {

// Keeps taps off the tab bar on the right and the buttons in the corners.
constexpr float kMarginLeft = 170;
constexpr float kMarginRight = 190;
// Used at the top and the bottom alike. At 1280 by 720 pixels the margins leave x from 170 to 1090
// and y from 130 to 590.
constexpr float kMarginY = 130;
// Finger speed of a drag, pixels per frame.
constexpr float kDragStep = 30;
// Limits the drags in Reach and the rounds in LaunchFromMenu, so that a target that never comes
// into place ends in an error, not an endless loop.
constexpr int kReachAttempts = 8;
constexpr int kTapAttempts = 4;

Engine::Vector2 ScreenSize() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

// Empty when no scene is active, so callers can compare it or put it in a message without a null
// check.
std::string SceneName() {
    const Engine::Scene* scene = Engine::SceneManager::Current().GetActiveScene();
    return scene != nullptr ? scene->name() : std::string{};
}

// The pointer is a plain one, good only until the next frame is stepped, so the list is built anew
// for each use. The kind serves the printed lines alone.
struct Pending {
    Engine::GameObject* object;
    std::string kind;
};

// What is still hidden: the character until it has been touched, the items until they are found.
std::vector<Pending> StillHidden(const GameManager& act) {
    std::vector<Pending> hidden;
    // A null character is left out, as are null items below; an act with none of them set counts
    // as having nothing hidden.
    if (Engine::GameObject* character = act.HiddenCharacter.get();
        character != nullptr && !act.CharacterTouched()) {
        hidden.push_back({character, "character"});
    }
    for (const auto& item : act.UniqueItems) {
        if (const UniqueObjectScript* script = item.get(); script != nullptr && !script->isFound) {
            hidden.push_back({script->gameObject(), "unique item"});
        }
    }
    for (const auto& item : act.collectibleItems) {
        if (const UniqueObjectScript* script = item.get(); script != nullptr && !script->isFound) {
            hidden.push_back({script->gameObject(), "collectible"});
        }
    }
    return hidden;
}

// The same test as in StillHidden, for one object. The character is recognised by its address,
// because its state lives in the manager, while an item carries its own flag.
bool Touched(const GameManager& act, const Engine::GameObject& thing) {
    if (&thing == act.HiddenCharacter.get()) {
        return act.CharacterTouched();
    }
    const auto* script = thing.GetComponent<UniqueObjectScript>();
    return script != nullptr && script->isFound;
}

// The name alone is not enough: the manager must be found too, since the callers go on to use the
// menu's objects.
bool InMenu() {
    return SceneName().find("Main_Menu") != std::string::npos &&
           Engine::SceneManager::Current().FindObjectOfType<MenuManager>() != nullptr;
}

// The first act of the story that is open and not won yet, or -1 when every act is won.
int NextActOf(int story) {
    // The progress must be loaded by now, and at() throws for a story outside the list. The result
    // is the index of the first AVAILABLE entry: 1 when only the second one is.
    const auto& statuses = SaveManager::SaveData->stories.at(static_cast<std::size_t>(story)).actStatuses;
    for (int act = 0; act < static_cast<int>(statuses.size()); ++act) {
        if (statuses[static_cast<std::size_t>(act)] == ActStatus::AVAILABLE) {
            return act;
        }
    }
    return -1;
}

// Null until a placed button matches both indexes, which is what LaunchFromMenu waits on.
ButtonActScript* ActButton(int story, int act) {
    for (ButtonActScript* button : Engine::SceneManager::Current().FindObjectsOfType<ButtonActScript>()) {
        if (button->IsPlaced() && button->storyIndex == story && button->actIndex == act) {
            return button;
        }
    }
    return nullptr;
}

// The element's rectangle on screen (overlay canvases lay out in pixels).
Engine::Rect ScreenRect(const Engine::GameObject& element) {
    const auto* area = dynamic_cast<const Engine::RectTransform*>(element.transform());
    // Corners 0 and 2 are the bottom left and the top right, so their difference is the size:
    // (100, 200) and (300, 260) give 200 by 60. This holds for elements that are not rotated.
    Engine::Vector3 corners[4];
    area->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

} // namespace

// The harness and the renderer are borrowed and must outlive the player. A null renderer means
// that no pictures are taken.
AutoPlayer::AutoPlayer(Engine::Harness& harness, Engine::RenderSystem* graphics,
                       std::filesystem::path screenshots)
    : harness_(harness), graphics_(graphics), screenshots_(std::move(screenshots)) {}

double AutoPlayer::gameTime() const {
    return harness_.runtime().clock().time;
}

Engine::Result<void> AutoPlayer::WaitFor(const std::function<bool()>& condition, float seconds,
                                         const std::string& what) {
    // The limit is in game time. The condition is tested before the clock, so one that already
    // holds costs no frame, and one that comes true on the very frame that passes the limit still
    // counts.
    const double until = gameTime() + seconds;
    while (!condition()) {
        if (gameTime() > until) {
            return Engine::Fail("autoplay: gave up waiting for " + what + " in " + SceneName());
        }
        harness_.Step();
    }
    return {};
}

void AutoPlayer::Tap(Engine::Vector2 screen) {
    harness_.Tap(screen);
}

Engine::Result<void> AutoPlayer::PlayAct() {
    // Kept now, because SceneName() gives the next scene's name once the act is over.
    const std::string actScene = SceneName();
    if (auto found = FindEverything(); !found) {
        return found;
    }
    // Still points at the act during its victory; its turning null later is the sign that the act
    // has been taken down.
    const Engine::Ref<GameManager> act = GameManager::Instance();
    harness_.StepSeconds(1.0f);
    Shoot("victory_" + actScene);
    // The old manager must be gone and the name changed. Asking whether there is any GameManager
    // would not do, as the next act brings one of its own.
    if (auto next = WaitFor([&] { return act.get() == nullptr && SceneName() != actScene; }, 60,
                            "the scene after " + actScene);
        !next) {
        return next;
    }
    ++actsWon_;
    std::printf("scene: %s loaded at %.2f s\n", SceneName().c_str(), gameTime());
    return {};
}

Engine::Result<Engine::Ref<GameManager>> AutoPlayer::WaitForOpenAct() {
    Engine::Ref<GameManager> act;
    // The condition stores what it finds, so `act` holds the manager when the wait ends. The limit
    // is short because the scene has been loaded before this is called.
    if (auto waited = WaitFor([&] { return (act = GameManager::Instance()).get() != nullptr; }, 2, "an act");
        !waited) {
        return Engine::Fail(waited.error());
    }
    if (auto opened = WaitFor(
            [&] {
                // Fetched again on each test, since the act may go away between frames. An open
                // act can still have its input locked, and taps are to wait for both.
                const GameManager* manager = act.get();
                return manager != nullptr && manager->ActOpened && !manager->Inputlocked();
            },
            60, "the act to open");
        !opened) {
        return Engine::Fail(opened.error());
    }
    return act;
}

Engine::Result<void> AutoPlayer::ShowInView() {
    Engine::Result<Engine::Ref<GameManager>> act = WaitForOpenAct();
    if (!act) {
        return Engine::Fail(act.error());
    }
    std::printf("act open at %.2f s\n", gameTime());
    // No frame is stepped in this loop, so the plain pointers in the list stay good.
    for (const Pending& thing : StillHidden(*act->get())) {
        const Engine::Vector2 screen = ScreenOf(*thing.object);
        if (InSafeArea(screen)) {
            // Screen y counts from the bottom, hence the subtraction: on a screen 720 high, 200 is
            // printed as 520.
            std::printf("in view: %s (%s) at %.0f,%.0f\n", thing.object->name().c_str(), thing.kind.c_str(),
                        screen.x, ScreenSize().y - screen.y);
        }
    }
    return {};
}

Engine::Result<void> AutoPlayer::FindEverything() {
    Engine::Result<Engine::Ref<GameManager>> opened = WaitForOpenAct();
    if (!opened) {
        return Engine::Fail(opened.error());
    }
    const Engine::Ref<GameManager> act = *opened;
    const std::string actScene = SceneName();
    while (true) {
        GameManager* manager = act.get();
        if (manager == nullptr) {
            return Engine::Fail("autoplay: the act " + actScene + " went away before its victory");
        }
        // Built anew each round, because Find steps frames that may change or destroy what an
        // older list pointed at.
        std::vector<Pending> hidden = StillHidden(*manager);
        if (hidden.empty()) {
            break;
        }
        // The nearest first, as a child looks around where the picture already is.
        const Engine::Vector2 centre = ScreenSize() * 0.5f;
        // Squared distances order the same as distances. The list is not empty here, so there is a
        // nearest one, and it is chosen again each round because the last drag may have moved the
        // camera.
        const auto nearest =
            std::min_element(hidden.begin(), hidden.end(), [&](const Pending& a, const Pending& b) {
                return (ScreenOf(*a.object) - centre).sqrMagnitude() <
                       (ScreenOf(*b.object) - centre).sqrMagnitude();
            });
        if (auto found = Find(*manager, *nearest->object, nearest->kind); !found) {
            return found;
        }
    }
    // The last find does not mean that the victory has begun, so it is awaited separately.
    return WaitFor([&] { return act.get() != nullptr && act.get()->inVictory; }, 10, "the victory");
}

Engine::Result<void> AutoPlayer::Find(GameManager& act, Engine::GameObject& thing, const std::string& kind) {
    // A copy, since the messages below need the name after the thing itself may be gone.
    const std::string name = thing.name();
    // Frames pass below: both are held weakly. A thing that is gone was found and put away.
    const Engine::Ref<Engine::GameObject> held = &thing;
    const Engine::Ref<GameManager> playing = &act;
    const auto touched = [&] {
        return held.get() == nullptr || (playing.get() != nullptr && Touched(*playing.get(), *held.get()));
    };
    // Reach comes before each tap because the picture may have moved since the last one; when the
    // thing is already in the safe area it returns without stepping a frame.
    for (int attempt = 0; attempt < kTapAttempts && !touched(); ++attempt) {
        if (auto reached = Reach(held); !reached) {
            return reached;
        }
        // Reach has just seen the thing alive and has stepped no frame since, so it can be
        // dereferenced.
        Tap(ScreenOf(*held.get()));
        // A tap that missed (a drag still settling, another thing in front) is tried again.
        (void)WaitFor(touched, 1.0f, name);
    }
    // The result of the wait above is ignored; the state of the thing decides here, after however
    // many taps were made.
    if (!touched()) {
        return Engine::Fail("autoplay: tapping " + name + " did not find it");
    }
    // Its flight ends on its tab (or on the reveal spot), where it is hidden; then the tab reacts.
    if (auto landed = WaitFor([&] { return held.get() == nullptr || !held.get()->activeInHierarchy(); }, 10,
                              "the flight of " + name);
        !landed) {
        return landed;
    }
    // The tab's own delay and a tenth of a second more, so that the picture below shows the tab
    // after its reaction. Without a manager only the tenth is stepped.
    harness_.StepSeconds((playing.get() != nullptr ? playing.get()->delay_bookmark_validation : 0) + 0.1f);
    ++finds_;
    std::printf("find %d: %s (%s) at %.2f s\n", finds_, name.c_str(), kind.c_str(), gameTime());
    char shot[32];
    std::snprintf(shot, sizeof shot, "find_%02d", finds_);
    Shoot(shot);
    return {};
}

Engine::Result<void> AutoPlayer::Reach(const Engine::Ref<Engine::GameObject>& thing) {
    const std::string name = thing.get() != nullptr ? thing.get()->name() : "a thing";
    const auto gone = [&name] {
        return Engine::Fail("autoplay: " + name + " went away while being brought into view");
    };
    // How far the thing moves on screen per pixel of finger movement, learnt from each drag.
    Engine::Vector2 gain{1, 1};
    const Engine::Vector2 size = ScreenSize();
    // The middle of the free part, not of the screen: at 1280 wide that is x 630, not 640.
    const Engine::Vector2 aim{(kMarginLeft + size.x - kMarginRight) * 0.5f, size.y * 0.5f};
    for (int attempt = 0; attempt < kReachAttempts; ++attempt) {
        if (thing.get() == nullptr) {
            return gone();
        }
        const Engine::Vector2 before = ScreenOf(*thing.get());
        if (InSafeArea(before)) {
            return {};
        }
        const Engine::Vector2 wanted = aim - before;
        // With a gain of 0.5, moving the thing 300 pixels takes 600 of finger. A negative gain
        // turns the drag round, and the gain is never zero, because it is learnt only from a
        // response above 5 pixels.
        const Engine::Vector2 finger{wanted.x / gain.x, wanted.y / gain.y};
        const Engine::Vector2 from = FreeSpot();
        // The finger stays 10 pixels inside the screen, so a long way takes several drags: from x
        // 640 on a screen 1280 wide, a wish for 900 pixels ends at 1270, after 630.
        const Engine::Vector2 to{std::clamp(from.x + finger.x, 10.0f, size.x - 10),
                                 std::clamp(from.y + finger.y, 10.0f, size.y - 10)};
        Drag(from, to);
        harness_.StepSeconds(0.8f); // the pan glides and springs back inside its limits
        if (thing.get() == nullptr) {
            return gone();
        }
        const Engine::Vector2 moved = ScreenOf(*thing.get()) - before;
        const Engine::Vector2 dragged = to - from;
        for (int axis = 0; axis < 2; ++axis) {
            const float push = axis == 0 ? dragged.x : dragged.y;
            const float response = axis == 0 ? moved.x : moved.y;
            float& learnt = axis == 0 ? gain.x : gain.y;
            // A short push, or a picture held at its limit, tells nothing about the gain, so the
            // former value stays. A push of 200 that moves the thing by 100 gives 0.5. Each axis
            // learns on its own, as one may be at its limit while the other still moves.
            if (std::abs(push) > 20 && std::abs(response) > 5) {
                learnt = std::clamp(response / push, -5.0f, 5.0f);
            }
        }
    }
    if (thing.get() == nullptr) {
        return gone();
    }
    // The loop tests the place only before a drag, so the outcome of the last drag is judged here,
    // by wider bounds: x 20 to 1130 and y 20 to 700 at 1280 by 720.
    const Engine::Vector2 last = ScreenOf(*thing.get());
    // At the picture's edge the camera stops; what is on screen can still be tapped.
    if (last.x >= 20 && last.x <= size.x - 150 && last.y >= 20 && last.y <= size.y - 20) {
        return {};
    }
    return Engine::Fail("autoplay: cannot bring " + name + " into view (it stays at " +
                        std::to_string(static_cast<int>(last.x)) + ", " +
                        std::to_string(static_cast<int>(last.y)) + " on screen)");
}

Engine::Result<void> AutoPlayer::PlayFromMenu(Until until, int story) {
    // A negative story runs through all of them; otherwise there is one round, so story 2 starts
    // at 2 and stops before 3.
    for (int current = story < 0 ? 0 : story; current < (story < 0 ? SaveManager::NumberOfStory : story + 1);
         ++current) {
        if (auto menu = WaitFor(InMenu, 30, "the menu"); !menu) {
            return menu;
        }
        harness_.StepSeconds(1.0f); // the menu shows each story's progress first
        const int act = NextActOf(current);
        // A story with no open act is passed over. If it was the only one asked for, the call
        // succeeds without playing.
        if (act < 0) {
            continue;
        }
        Shoot("menu_story" + std::to_string(current + 1));
        if (auto launched = LaunchFromMenu(current, act); !launched) {
            return launched;
        }
        // Each victory loads the next act, and the last one the menu.
        do {
            // PlayAct returns when the following scene has loaded, so the loop condition sees
            // either the next act or the menu. Until::Act ends the loop after one win without
            // looking.
            if (auto played = PlayAct(); !played) {
                return played;
            }
        } while (until != Until::Act && !InMenu());
        if (until == Until::Act) {
            return {};
        }
        if (auto back = WaitFor(InMenu, 30, "the menu after the story"); !back) {
            return back;
        }
        // Comes before the return below, so that a run of a single story keeps its picture too.
        KeepFinale(current);
        if (until == Until::Story) {
            return {};
        }
    }
    return {};
}

Engine::Result<void> AutoPlayer::LaunchFromMenu(int story, int act) {
    if (auto ready = WaitFor([&] { return ActButton(story, act) != nullptr; }, 10, "the act buttons");
        !ready) {
        return ready;
    }
    const MenuManager* menu = Engine::SceneManager::Current().FindObjectOfType<MenuManager>();
    if (menu == nullptr) {
        return Engine::Fail("autoplay: the menu went away before act " + std::to_string(act + 1) +
                            " of story " + std::to_string(story + 1) + " was tapped");
    }
    auto* scroll = menu->ContentTransform.get();
    // Held weakly: a tap of the child's may take the menu away while the list scrolls.
    const Engine::Ref<Engine::GameObject> viewport =
        scroll != nullptr && scroll->parent() != nullptr ? scroll->parent()->gameObject() : nullptr;
    // Each round either taps or scrolls. The button and the rectangles are looked up again,
    // because the frames in between may move or remove them.
    for (int attempt = 0; attempt < kReachAttempts; ++attempt) {
        ButtonActScript* button = ActButton(story, act);
        if (button == nullptr) {
            return Engine::Fail("autoplay: the button of act " + std::to_string(act + 1) + " of story " +
                                std::to_string(story + 1) + " went away");
        }
        const Engine::Rect place = ScreenRect(*button->gameObject());
        const Engine::Rect view = viewport.get() != nullptr
                                      ? ScreenRect(*viewport.get())
                                      : Engine::Rect{0, 0, ScreenSize().x, ScreenSize().y};
        const float centre = place.y + place.height / 2;
        // The button must be in view over its full height. In a view from y 100 to 600, one at 560
        // that is 80 high ends at 640 and is scrolled first.
        if (place.y >= view.y && place.y + place.height <= view.y + view.height) {
            const std::string before = SceneName();
            Tap({place.x + place.width / 2, centre});
            // A GameManager turning up shows that the act has loaded. If none does, the round is
            // spent and the button is measured again before the next tap.
            if (WaitFor([&] { return GameManager::Instance() != nullptr; }, 10, "the act")) {
                std::printf("scene: %s loaded at %.2f s\n", SceneName().c_str(), gameTime());
                return {};
            }
            continue;
        }
        // Scroll the list: drag beside the cards, where no button is, and let it come to rest.
        const float x = view.x + 40;
        const float target = view.y + view.height / 2;
        // Starts near the end that leaves the most room for the move. With a view from y 100 to
        // 600 and a button centred at 50, the drag goes from 160 to 460, bringing the centre to
        // 350 if the list follows the finger.
        const float from = std::clamp(centre < target ? view.y + 60 : view.y + view.height - 60, view.y + 10,
                                      view.y + view.height - 10);
        // A button farther away is cut off at the view's edge, 590 in that example, and the next
        // round scrolls the rest.
        const float to = std::clamp(from + (target - centre), view.y + 10, view.y + view.height - 10);
        Drag({x, from}, {x, to});
        harness_.StepSeconds(1.5f);
    }
    return Engine::Fail("autoplay: cannot reach the button of story " + std::to_string(story + 1) + " act " +
                        std::to_string(act + 1) + " in the menu");
}

void AutoPlayer::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    const Engine::Vector2 path = to - from;
    // A path of 100 pixels takes 4 steps of 25. At least two are made, so even a tiny drag is sent
    // as movement over several frames.
    const int steps = std::max(2, static_cast<int>(std::ceil(path.magnitude() / kDragStep)));
    harness_.TouchDown(0, from);
    harness_.Step();
    for (int step = 1; step <= steps; ++step) {
        // The last step has a ratio of 1 and lands on `to`, so the finger lifts where it already
        // rests.
        harness_.TouchMove(0, from + path * (static_cast<float>(step) / static_cast<float>(steps)));
        harness_.Step();
    }
    // The finger rests before it lifts, so that the list or the picture stops where it was put.
    harness_.StepSeconds(0.4f);
    harness_.TouchUp(0, to);
    harness_.Step();
}

Engine::Vector2 AutoPlayer::FreeSpot() const {
    const Engine::Vector2 size = ScreenSize();
    const Engine::Camera* camera = Engine::Camera::main();
    // Looks outward from the centre in tenths of the screen, each spot followed by its mirror
    // image through the centre. At 1280 by 720 the first tries are (640, 360), then (768, 360) and
    // (512, 360).
    for (float y = 0.5f; y < 0.95f; y += 0.1f) {
        for (float x = 0.5f; x < 0.95f; x += 0.1f) {
            for (float sign : {1.0f, -1.0f}) {
                const Engine::Vector2 spot{size.x * (0.5f + sign * (x - 0.5f)),
                                           size.y * (0.5f + sign * (y - 0.5f))};
                const Engine::Vector3 world = camera->ScreenToWorldPoint({spot.x, spot.y, 10});
                if (Engine::Physics2D::OverlapPoint({world.x, world.y}) == nullptr) {
                    return spot;
                }
            }
        }
    }
    // With something under each spot tried, the centre has to do.
    return size * 0.5f;
}

// Needs a main camera. The place is that of the thing's origin, in pixels from the bottom left,
// and it is out of date once the camera moves.
Engine::Vector2 AutoPlayer::ScreenOf(const Engine::GameObject& thing) const {
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(thing.transform()->position());
    return {screen.x, screen.y};
}

bool AutoPlayer::InSafeArea(Engine::Vector2 screen) const {
    const Engine::Vector2 size = ScreenSize();
    return screen.x >= kMarginLeft && screen.x <= size.x - kMarginRight && screen.y >= kMarginY &&
           screen.y <= size.y - kMarginY;
}

void AutoPlayer::KeepFinale(int story) {
    // Leaves before any frame is stepped, so a run without pictures spends no time here.
    if (screenshots_.empty()) {
        return;
    }
    const MenuManager* menu = Engine::SceneManager::Current().FindObjectOfType<MenuManager>();
    const Engine::GameObject* card = menu != nullptr && story < static_cast<int>(menu->ArrayOfSTORY.size())
                                         ? menu->ArrayOfSTORY[story].get()
                                         : nullptr;
    const Engine::Animator* animator = card != nullptr ? card->GetComponent<Engine::Animator>() : nullptr;
    if (animator == nullptr) {
        return;
    }
    // The limit is in frames, not seconds. A finale that does not come within it leaves no
    // picture, but it is not an error.
    constexpr int kFramesToWait = 600;
    if (harness_.StepUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Unlocking3"); },
                           kFramesToWait)) {
        harness_.StepSeconds(1.1f); // the trophy at its biggest, in the glow
        Shoot("finale_story" + std::to_string(story + 1));
    }
}

void AutoPlayer::Shoot(const std::string& name) {
    if (graphics_ == nullptr || screenshots_.empty()) {
        return;
    }
    std::filesystem::create_directories(screenshots_);
    // Only the frames that are kept are drawn: the software renderer costs far more than the game.
    graphics_->RenderFrame();
    // A picture that cannot be saved is reported and the play goes on, since it has no bearing on
    // the result.
    if (auto saved = graphics_->SaveScreenshot(screenshots_ / (name + ".png")); !saved) {
        std::fprintf(stderr, "autoplay: %s\n", saved.error().c_str());
    }
}

} // namespace Brambleton::Nookfinder::App
