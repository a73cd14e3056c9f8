#pragma once
// `nookfinder autoplay`: plays headless as a child would, through injected touches only, and reports
// every find, every scene loaded and the total.

namespace Brambleton::Nookfinder::App {

struct CommandLine;

int RunAutoplay(const CommandLine& line);

} // namespace Brambleton::Nookfinder::App
