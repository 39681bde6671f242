#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <memory>

int main(int argc, char** argv) {
  App::ParseResult parsed = App::ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  return App::GameApp::Run(std::make_unique<App::GameApp>(std::move(*parsed.options)));
}
