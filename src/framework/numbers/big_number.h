#pragma once

#include <concepts>
#include <string>

namespace framework {

/// A value beyond the range of the integers: `Number` times ten to the `PowOfTen`. In normal form the mantissa's
/// magnitude is from 1 to below 10, or less than 1 with a power of 0. Arithmetic gives normal forms.
struct BigNumber {
  double Number = 0;
  int PowOfTen = 0;

  BigNumber() = default;
  BigNumber(double number, int powOfTen) : Number(number), PowOfTen(powOfTen) {}
  /// Throws for a value that is not finite.
  BigNumber(double value);
  BigNumber(std::integral auto value) : BigNumber(static_cast<double>(value)) {}

  /// `exponent` is at least 1.
  static BigNumber Pow(BigNumber value, int exponent);

  BigNumber Normalized() const;

  /// "1.5*10^3"
  std::string ToString() const;
};

BigNumber operator+(BigNumber a, BigNumber b);
BigNumber operator-(BigNumber a, BigNumber b);
BigNumber operator*(BigNumber a, BigNumber b);
/// Throws when `b` is zero.
BigNumber operator/(BigNumber a, BigNumber b);
bool operator<(BigNumber a, BigNumber b);
inline bool operator>(BigNumber a, BigNumber b) {
  return b < a;
}

}  // namespace framework
