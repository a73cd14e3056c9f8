#pragma once
// Ties process-wide static state (registries, flags) to the running engine, so that every engine run, and
// so every test harness, starts clean.

namespace Brambleton::Tools {

// On the first call under a running engine, runs `onStart` (dropping whatever an earlier run left behind)
// and adds `onShutdown` to the engine's shutdown hooks; later calls under the same engine do nothing.
// `onShutdown` identifies the owner, so each owner passes its own function. Without an engine, does nothing.
void BindToRuntime(void (*onStart)(), void (*onShutdown)());

} // namespace Brambleton::Tools
