#pragma once

#include <string>
#include <string_view>

namespace backend {

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace backend
