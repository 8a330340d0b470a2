/*
 * Starts the backend as a command-line program: it reads the flags and two environment variables,
 * takes the port, and then serves requests. The server is built before the backend, because the
 * address it ends up with goes into the settings that the backend is built from. Bad flags leave
 * through the parser's own exit, and other exceptions become a line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <random>

#include "backend/backend.h"
#include "backend/http_server.h"

namespace {

std::string RequireSetting(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value || !*value) throw std::runtime_error("Set " + name + " to the value that the game uses");
  return value;
}

}  // namespace

// Every request is stored before it is answered, so a signal may end the program at any moment.
int main(int argc, char** argv) {
  CLI::App flags("The game's stand-in backend. CASINO_APP_ID and CASINO_APP_TOKEN name the application it serves.");
  backend::Settings settings = {.seed = std::random_device()()};
  int port = 0;
  flags.add_option("--port", port, "The loopback port; 0 takes a free one")->required()->check(CLI::Range(0, 65535));
  flags.add_option("--data-dir", settings.dataFolder, "Where the players are kept")->required();
  flags.add_option("--seed", settings.seed, "Makes the outcomes repeatable");
  try {
    flags.parse(argc, argv);
    settings.appId = RequireSetting("CASINO_APP_ID");
    settings.appToken = RequireSetting("CASINO_APP_TOKEN");
    // Rules and served files are looked up beside the executable, so the working directory does
    // not matter.
    const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    settings.servedFolder = programFolder / "served";
    settings.rulesFolder = programFolder / "rules";

    backend::HttpServer server(port);
    settings.baseUrl = server.Url();
    backend::Backend backend(settings);
    // The port is already bound here, so whoever reads this line may connect at once.
    std::cout << "Listening on " << server.Url() << std::endl;
    server.Serve(backend);
  } catch (const CLI::ParseError& error) {
    return flags.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "casino-backend: " << error.what() << "\n";
    return 1;
  }
}
