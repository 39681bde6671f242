/*
 * Tunes memory, parses the command line, then either returns the parser's exit code or runs the
 * game.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/MemoryTuning.h"

#include <memory>

int main(int argc, char** argv) {
  App::TuneMemory();
  App::ParseResult parsed = App::ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  return App::GameApp::Run(std::make_unique<App::GameApp>(std::move(*parsed.options)));
}
