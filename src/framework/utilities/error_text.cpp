/*
 * Turns an exception pointer into text by rethrowing it and catching it by type. Both public
 * functions go through TextOf.
 */
#include "framework/utilities/error_text.h"

#include "framework/prelude.h"

namespace framework {
namespace {

std::string TextOf(const std::exception_ptr& error, bool withType) {
  // Rethrowing needs a non-null pointer, so null is answered first.
  if (!error) return "No error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    // Only here does withType matter; the other texts are the same either way.
    return (withType ? TypeName(typeid(failure)) + ": " : "") + failure.what();
  } catch (const Cancelled&) {
    return "Cancelled";
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

std::string ErrorMessage(const std::exception_ptr& error) {
  return TextOf(error, false);
}

std::string DescribeError(const std::exception_ptr& error) {
  return TextOf(error, true);
}

}  // namespace framework
