#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has called `operator new`, which is how our code allocates. SDL and the C libraries do not.
uint64_t CountAllocations();

}  // namespace bench
