/*
 * Covers JSON text parsing and the mapping between JSON and C++ structs. A struct lists its
 * members in a Fields template, and that one list drives both FromJson and ToJson, so it fixes the
 * names, the output order and the paths in error messages. Offer gathers the supported kinds of
 * member, and the tests feed it lenient, partial and faulty input.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/json/fields.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::ThrowsMessage;

enum class Balance { free, coin, RoyalWheel = 5 };

struct Prize {
  uint64_t amount = 0;
  Balance balance = Balance::free;

  void Fields(auto& field) {
    field("amount", amount);
    field("balance", balance);
  }
};

struct Doubler {
  // A reader passed as the third argument of field replaces the usual conversion: 4 in the text
  // becomes 8 in the member.
  static int ReadJson(const Json& json) { return 2 * FromJson<int>(json); }
};

struct Offer {
  bool available = true;
  float price = 0;
  int doubled = 0;
  std::string name;
  std::optional<std::vector<Prize>> prizes;
  std::shared_ptr<Prize> bonus;
  OrderedMap<int> order;
  std::map<int, std::string> byIndex;
  std::chrono::milliseconds delay{};

  void Fields(auto& field) {
    field("available", available);
    field("price", price);
    field("doubled", doubled, Doubler{});
    field("name", name);
    field("prizes", prizes);
    field("bonus", bonus);
    field("order", order);
    field("byIndex", byIndex);
    field("delay", delay);
  }
};

Offer ReadOffer(std::string_view text) {
  return FromJson<Offer>(Json::Parse(text));
}

TEST(Json, KeepsKeyOrderAndExactIntegers) {
  // The largest uint64_t would be rounded if it passed through a double, so an identical dump
  // shows that integers keep their own type.
  std::string text = R"({"b":18446744073709551615,"a":[-9223372036854775808,1.5,null,true],"é":"\"\n"})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, RepeatedKeyKeepsItsFirstPlaceAndLastValue) {
  // The rule must hold for small objects and for large ones, where key lookup may work
  // differently; the repeated "first" adds nothing to the size.
  for (int others : {1, 100}) {
    std::string text = R"({"first":1)";
    for (int i = 0; i < others; ++i) text += ",\"" + std::to_string(i) + "\":0";
    Json json = Json::Parse(text + R"(,"first":2})");
    EXPECT_EQ(json.Size(), others + 1u);
    EXPECT_EQ(json.Members().front().value, 2);
  }
}

TEST(Json, RefusesMalformedAndDeeplyNestedText) {
  // The unterminated string contains "secret", which must not leak from the input into the error
  // message.
  for (const char* text : {"", "{", "[1,]", "1 2", "1e999", R"({"token":"secret)"}) {
    EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<JsonError>(Not(HasSubstr("secret")))) << text;
  }
  // The nesting limit has to stop this before recursion over 100,000 levels could exhaust the
  // stack.
  std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_THAT([&] { Json::Parse(deep); }, ThrowsMessage<JsonError>(HasSubstr("nested more than 128 deep")));
}

TEST(Fields, ReadLenientlyAndTellAbsentFromEmpty) {
  // Keys match regardless of case, strings and numbers convert into each other, unknown keys are
  // skipped, and a delay is in seconds: 0.25 becomes 250 ms.
  Offer offer = ReadOffer(R"({"PRICE":"0.99","name":7,"doubled":4,"prizes":[],"bonus":null,"extra":1,
                              "order":{"b":1,"a":2},"byIndex":{"3":"x"},"delay":0.25})");
  EXPECT_TRUE(offer.available);
  EXPECT_EQ(offer.price, 0.99f);
  EXPECT_EQ(offer.name, "7");
  EXPECT_EQ(offer.doubled, 8);
  EXPECT_TRUE(offer.prizes && offer.prizes->empty());
  EXPECT_FALSE(offer.bonus);
  EXPECT_THAT(offer.order, ElementsAre(Pair("b", 1), Pair("a", 2)));
  EXPECT_THAT(offer.byIndex, ElementsAre(Pair(3, "x")));
  EXPECT_EQ(offer.delay.count(), 250);
  // An absent key leaves the optional unset, while [] above gave a list with no elements.
  EXPECT_FALSE(ReadOffer("{}").prizes);
}

TEST(Fields, WriteInDeclaredOrder) {
  // Enums are read by name, ignoring case and hyphens, or by number, and are written by their
  // declared name: 1 comes back as "coin".
  Offer offer = ReadOffer(R"({"bonus":{"balance":"royal-wheel"},"price":0.99,"prizes":[{"amount":5.0,"balance":1}]})");
  EXPECT_EQ(ToJson(offer).Dump(),
            R"({"available":true,"price":0.99,"doubled":0,"name":"","prizes":[{"amount":5,"balance":"coin"}],)"
            R"("bonus":{"amount":0,"balance":"RoyalWheel"},"order":{},"byIndex":{},"delay":0.0})");
}

TEST(Fields, ErrorsNameThePlace) {
  // The numbers sit just past a limit: 18446744073709551616 is one more than uint64_t holds,
  // 2147483648 one more than int. Balance has the values 0, 1 and 5, so 2 is refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"prizes":[{},{"amount":-1}]})", "prizes[1].amount: expected a whole number that is not negative, found -1"},
      {R"({"bonus":{"amount":18446744073709551616}})", "bonus.amount: expected a whole number"},
      {R"({"bonus":{"amount":1.5}})", "bonus.amount: expected a whole number"},
      {R"({"bonus":{"amount":null}})", "found null"},
      {R"({"bonus":{"balance":2}})", "expected one of free, coin, RoyalWheel"},
      {R"({"doubled":2147483648})", "doubled: expected a smaller number"},
      {R"({"price":1e300})", "price: expected a smaller number"},
      {R"({"order":[]})", "order: expected an object"},
  };
  for (auto [text, message] : cases) {
    EXPECT_THAT([&] { ReadOffer(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace platform
