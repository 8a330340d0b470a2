#pragma once

#include <exception>
#include <string>

namespace framework {

/// The error's message.
std::string ErrorMessage(const std::exception_ptr& error);

/// The error's type and message: "runtime_error: Invalid token".
std::string DescribeError(const std::exception_ptr& error);

}  // namespace framework
