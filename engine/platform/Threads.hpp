#pragma once
// Whether this target can start threads of its own: the single-threaded browser build cannot, and its
// work that would leave the main thread runs on the thread that waits for it.

namespace Engine {

bool ThreadsAvailable();

} // namespace Engine
