/*
 * Turns the command line into driver options, then lets a console read commands from standard
 * input and write its answers to standard output. The exit code is 0 only if the console reports
 * success and the game quits without an exception.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/drive/console.h"

namespace {

// Shown below the options in the help text. Nothing here parses it, so it must be kept in step
// with the console by hand.
constexpr char kCommands[] = R"(Commands, one to a line of standard input; a line that starts with # is a comment:
  step MS                 lets game time pass
  wait SEL [MS]           runs until a visible node matches
  gone SEL [MS]           runs until none does
  ready SEL [MS]          runs until the node takes a tap
  tap SEL                 fails if the node is covered, as do the next two
  hold SEL MS
  drag SEL DX DY          in pixels of a screenshot
  tree                    the visible nodes
  shot FILE               writes a PNG of the screen
  requests, log, sounds   what was sent, logged, played since last asked
  device                  what the device's services were asked since then
  stats                   live tasks, nodes, textures and assets; resident memory
  backend JSON            controls the backend, the network, the clock and the store
  restart                 quits; the game starts again, on the same data, when a command needs it
  monkey SECONDS [faults] [drawn]
                          plays at random; fails if the player is stuck, the balance is wrong or something leaks
  showcase                quits; the framework and the art kit are shown in place of the game
SEL is the end of a node's path or @ComponentClass, with #n for the n-th match.)";

}  // namespace

int main(int argc, char** argv) {
  drive::DriverOptions options;
  CLI::App program("Plays the game in simulation, and answers each command with one line of JSON.");
  program.footer(kCommands);
  program.add_option("--seed", options.seed, "One seed gives one run");
  program.add_option("--data-dir", options.dataFolder, "Keeps the files there rather than in memory")->type_name("DIR");
  program.add_option("--backend-url", options.backendUrl, "Uses that backend, over real HTTP")->type_name("URL");
  program.add_option("--content", options.contentFolder, "Plays that built content, such as the journeys' fixture")
      ->type_name("DIR");
  // On a bad option, and on a request for help, this macro returns from `main` with CLI11's exit
  // code, before a driver exists.
  CLI11_PARSE(program, argc, argv);

  try {
    drive::Driver driver(options);
    const bool succeeded = drive::Console(driver).Run(std::cin, std::cout);
    // Quitting inside the `try`, ahead of the driver's destructor, lets a standard exception
    // thrown by it be logged and give exit code 1, even after a successful run.
    driver.Quit();
    return succeeded ? 0 : 1;
  } catch (const std::exception& error) {
    platform::LogError(error.what());
    return 1;
  }
}
