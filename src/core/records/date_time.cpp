/*
 * Reads a date, with an optional time of day and offset, into a UTC time point. The reader walks
 * one string view from the front, and each helper consumes what it matches, so the calls must
 * follow the order of the text. Anything unexpected or left over throws the same JSON error.
 */
#include "core/records/date_time.h"

namespace core {
namespace {

using namespace std::chrono;

class DateTimeReader {
 public:
  explicit DateTimeReader(const Json& json) : json(json), rest(json.AsString()) {}

  IClock::TimePoint Read() {
    IClock::TimePoint time = ReadDate();
    // A date alone means midnight UTC.
    if (Skip('T') || Skip(' ')) {
      time += ReadTimeOfDay();
      // Local time less its offset is UTC: 12:30 at +02:00 becomes 10:30.
      time -= ReadOffset();
    }
    Require(rest.empty());
    return time;
  }

 private:
  sys_days ReadDate() {
    const year yearPart(ReadNumber(4, 9999));
    Require(Skip('-'));
    const month monthPart(ReadNumber(2, 12));
    Require(Skip('-'));
    const year_month_day date = yearPart / monthPart / ReadNumber(2, 31);
    // Catches days that pass the limit of 31 but do not exist, such as 31 April.
    Require(date.ok());
    return date;
  }

  microseconds ReadTimeOfDay() {
    microseconds time = hours(ReadNumber(2, 23));
    Require(Skip(':'));
    time += minutes(ReadNumber(2, 59));
    if (Skip(':')) time += seconds(ReadNumber(2, 59));
    if (Skip('.')) {
      // Each digit weighs a tenth of the one before: .25 is 200 ms plus 50 ms. From the seventh
      // digit on the unit is 0, so finer digits are consumed but add nothing.
      for (microseconds unit = milliseconds(100); AtDigit(); unit /= 10) time += unit * ReadNumber(1, 9);
    }
    return time;
  }

  minutes ReadOffset() {
    // A time without an offset is taken as UTC.
    if (rest.empty() || Skip('Z')) return {};
    const bool behindUtc = Skip('-');
    Require(behindUtc || Skip('+'));
    minutes offset = hours(ReadNumber(2, 23));
    // The minutes may come with a colon, without one, or not at all: +02:00, +0200 and +02 are
    // equal.
    if (Skip(':') || AtDigit()) offset += minutes(ReadNumber(2, 59));
    return behindUtc ? -offset : offset;
  }

  int ReadNumber(int digits, int max) {
    int number = 0;
    for (; digits > 0; --digits) {
      Require(AtDigit());
      number = number * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    Require(number <= max);
    return number;
  }

  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  bool Skip(char character) {
    if (!rest.starts_with(character)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Require(bool condition) const {
    if (!condition) throw json.Expected("a date and time");
  }

  const Json& json;
  std::string_view rest;
};

}  // namespace

IClock::TimePoint DateTimeConverter::ReadJson(const Json& json) {
  return DateTimeReader(json).Read();
}

}  // namespace core
