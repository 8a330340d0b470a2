#pragma once

#include <cstdint>
#include <string>

#include "framework/prelude.h"

namespace framework {

/// The id under which a style is bound: `WithId<INumberFormatter, NumberFormatterType::Commas>`. No id means `Raw`.
enum class NumberFormatterType { Raw = 0, Short = 1, Commas = 2 };

/// The text form of a coin amount. Fractions round half away from zero.
class INumberFormatter : public virtual Object {
 public:
  virtual std::string Format(uint64_t number) const = 0;
  virtual std::string Format(double number) const = 0;
};

/// Every digit, grouped as the device's culture does: "1,234,567" or "1.234.567".
class RawNumberFormatter : public INumberFormatter {
 public:
  std::string Format(uint64_t number) const override;
  std::string Format(double number) const override;
};

/// Abbreviates whole millions and billions: "1.5M", "12.35B". A double is not abbreviated.
class ShortNumberFormatter : public RawNumberFormatter {
 public:
  using RawNumberFormatter::Format;
  std::string Format(uint64_t number) const override;

 private:
  static constexpr uint64_t M_NUMBERS = 1'000'000;
  static constexpr uint64_t B_NUMBERS = 1'000'000'000;

  static std::string FormatNumber(uint64_t number, std::string_view prefix, uint64_t numberBaseValue);
};

/// Every digit, grouped with commas in any culture. Zero gives the empty text.
class CommasNumberFormatter : public INumberFormatter {
 public:
  std::string Format(uint64_t number) const override;
  std::string Format(double number) const override;
};

}  // namespace framework
