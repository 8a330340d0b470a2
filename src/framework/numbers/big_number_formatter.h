#pragma once

#include <optional>
#include <string>

#include "framework/numbers/big_number.h"
#include "framework/prelude.h"

namespace framework {

/// Short texts for values of any size: "1,234", "12.35K", "1.23M", and from 10^15 on "1.00aa", "1.00ab"...
class IBigNumberFormatter : public virtual Object {
 public:
  virtual std::string Format(BigNumber value) const = 0;
  /// As `Format`, with the value's fraction dropped downwards, or upwards.
  virtual std::string FormatToLower(BigNumber value) const = 0;
  virtual std::string FormatToBigger(BigNumber value) const = 0;
};

/// Writes in the device's culture.
class BigNumberFormatter : public IBigNumberFormatter {
 public:
  std::string Format(BigNumber value) const override;
  std::string FormatToLower(BigNumber value) const override;
  std::string FormatToBigger(BigNumber value) const override;
};

/// Puts the leading digits of a value into a composite format and appends the suffix of its power.
class BigNumberFormatProvider {
 public:
  /// No value gives "0".
  static std::string Format(std::string_view format, std::optional<BigNumber> value);

 private:
  static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";

  static std::string SuffixOf(int power);
};

}  // namespace framework
