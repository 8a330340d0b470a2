#pragma once

#include "platform/host/engine.h"
#include "platform/log/log.h"
#include "tools/fuzz/target.h"

namespace fuzz {

/// The game with all its modules installed but not started, and silent. It lasts from one sample to the next.
class IdleGame {
 public:
  explicit IdleGame(Ref<IFileSystem> content = ShippedContent());

  /// Runs frames until the task is done, and gives what awaiting it would.
  template <class T>
  T Await(const Task<T>& task) {
    for (int frames = 0; !task.IsDone(); ++frames) {
      if (frames == 1000) throw std::logic_error("The task never ends");
      engine.RunFrame(16ms);
    }
    return task.GetResult();
  }

  template <class T>
  Ref<T> Resolve() {
    return engine.container->Resolve<T>();
  }

  std::string reply;  // to every request
  const LogCapture silence{[](LogLevel, std::string_view) {}};
  Engine engine;
};

}  // namespace fuzz
