#pragma once
// A list of effect entries on an interactive object, played by index, by id, at random, in sequence or
// all at once through the effect pool.

#include "toolkit/fx/FxContainer.hpp"
#include "toolkit/fx/FxPlayer.hpp"
#include "toolkit/interaction/Controller.hpp"

namespace Brambleton::Tools {

class FxController : public Controller<FxPlayer, FxContainer> {};

} // namespace Brambleton::Tools
