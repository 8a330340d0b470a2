#pragma once

#include "tools/drive/driver.h"

namespace drive {

struct MonkeyOptions {
  Seconds duration{60};
  /// Spoils the network, the replies, the store and the clock now and then. Needs the backend in this process.
  bool withFaults = false;
  /// Draws a frame now and then, which is slow, but brings in the renderer and its textures.
  bool isDrawn = false;
};

/// A player who taps, double-taps, holds and drags at random, and now and then restarts; the driver's seed decides
/// everything. Gives a tally of what happened. Throws `DriveError`, naming the seed, when the game logs an error that
/// it should not, leaves the player stuck, shows the wrong balance, or keeps growing.
Json RunMonkey(Driver& driver, const MonkeyOptions& options);

}  // namespace drive
