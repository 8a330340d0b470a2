/*
 * Calculates with values held as a mantissa and a power of ten. The arithmetic operators bring the
 * operands to a common power or combine their powers, then pass the raw result through Normalized,
 * which restores the normal form and rejects infinity and NaN.
 */
#include "framework/numbers/big_number.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/format.h"

namespace framework {
namespace {

/// The mantissa that `value` has at a power no smaller than its own.
double MantissaAt(BigNumber value, int power) {
  constexpr int kLargestStep = 200;  // keeps each divisor within the range of a double
  for (int left = power - value.PowOfTen; left > 0; left -= kLargestStep) {
    value.Number /= std::pow(10.0, std::min(left, kLargestStep));
  }
  return value.Number;
}

}  // namespace

BigNumber::BigNumber(double value) : BigNumber(BigNumber(value, 0).Normalized()) {}

BigNumber BigNumber::Pow(BigNumber value, int exponent) {
  BigNumber result = value;
  for (int i = 1; i < exponent; ++i) result = result * value;
  return result;
}

BigNumber BigNumber::Normalized() const {
  if (!std::isfinite(Number)) throw std::domain_error("A BigNumber must be finite");
  BigNumber result = *this;
  for (; std::abs(result.Number) >= 10; ++result.PowOfTen) result.Number /= 10;
  // Stops at power 0, so 0.05*10^0 stays as it is, and a zero loses whatever positive power it
  // came with.
  for (; std::abs(result.Number) < 1 && result.PowOfTen > 0; --result.PowOfTen) result.Number *= 10;
  // A negative power is folded into the mantissa: 5*10^-2 becomes 0.05*10^0.
  return result.PowOfTen < 0 ? BigNumber(MantissaAt(result, 0), 0) : result;
}

std::string BigNumber::ToString() const {
  return platform::Format("{0}*10^{1}", Number, PowOfTen);
}

BigNumber operator+(BigNumber a, BigNumber b) {
  const int power = std::max(a.PowOfTen, b.PowOfTen);
  // 9*10^2 + 2*10^2 gives 11*10^2, which is normalized to 1.1*10^3.
  return BigNumber(MantissaAt(a, power) + MantissaAt(b, power), power).Normalized();
}

BigNumber operator-(BigNumber a, BigNumber b) {
  return a + BigNumber(-b.Number, b.PowOfTen);
}

BigNumber operator*(BigNumber a, BigNumber b) {
  return BigNumber(a.Number * b.Number, a.PowOfTen + b.PowOfTen).Normalized();
}

BigNumber operator/(BigNumber a, BigNumber b) {
  // A zero divisor makes the mantissa infinite or NaN, and Normalized throws.
  return BigNumber(a.Number / b.Number, a.PowOfTen - b.PowOfTen).Normalized();
}

bool operator<(BigNumber a, BigNumber b) {
  return (a.Normalized() - b.Normalized()).Number < 0;
}

}  // namespace framework
