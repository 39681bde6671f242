#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  App::ParseResult parsed = App::ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  App::GameApp app(std::move(*parsed.options));
  return app.Run();
}
