/*
 * Checks how configured triggers are read from JSON and matched against moments in the game. A
 * match under a lifetime limit is counted per message id in a LoginTriggerState, which is kept in
 * a key-value store, so the tests pass the same counts to each Matches call and rebuild them to
 * imitate a restart.
 */
#include "core/triggers/triggers.h"

namespace core {
namespace {

using testing::ElementsAre;

class Triggers : public testing::Test {
 protected:
  static Ref<TriggerBase> Read(std::string_view text) { return FromJson<Ref<TriggerBase>>(Json::Parse(text)); }

  // The id is what the count is stored under, so two limited triggers with different ids do not
  // share a count.
  static Ref<TriggerBase> Limited(int times, const std::string& id) {
    return TriggerBase::ReadJson(Json::Object(
        {{"triggerType", "login"}, {"limitType", "lifetime"}, {"limitValue", times}, {"thisInAppMessageId", id}}));
  }

  // Builds new counts over the same store, so just what was saved survives.
  void Restart() { counts = Make<PrefsStorage<LoginTriggerState>>(store); }
  bool MatchesLogin(const Ref<TriggerBase>& trigger) { return trigger->Matches(TriggerOnLogin(), *counts); }

  std::vector<std::string> log;
  // Declared after log because its callback writes there; members are destroyed in reverse, so the
  // capture goes first.
  LogCapture capture{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
  Ref<IKeyValueStore> store = Make<FileKeyValueStore>(MakeMemoryFileSystem());
  Ref<LoginTriggerStorage> counts = Make<PrefsStorage<LoginTriggerState>>(store);
};

TEST_F(Triggers, EachMatchesItsOwnMomentAlone) {
  // "Shop" and "shop" are separate moments, which makes popup ids case-sensitive, and the numeric
  // slot id 7 must match the text "7".
  const std::pair<const char*, Ref<TriggerBase>> moments[] = {
      {R"({"triggerType": "login", "limitType": null})", Make<TriggerOnLogin>()},
      {R"({"triggerType": "first_login"})", Make<TriggerOnFirstLogin>()},
      {R"({"triggerType": "payment_success"})", Make<TriggerOnPaymentSuccess>()},
      {R"({"triggerType": "payment_close"})", Make<TriggerShopClose>(false)},
      {R"({"triggerType": "popup_close", "closePopupId": "Shop"})", Make<TriggerOnPopupClose>("Shop")},
      {R"({"triggerType": "popup_close", "closePopupId": "shop"})", Make<TriggerOnPopupClose>("shop")},
      {R"({"triggerType": "slot_close", "closeSlotId": 7})", Make<TriggerOnSlotClose>("7")},
      {R"({"triggerType": "back_to_lobby"})", Make<TriggerOnBackToLobby>()},
  };
  for (const auto& [text, own] : moments) {
    const auto configured = Read(text);
    for (const auto& [otherText, fired] : moments) {
      // Compares the pointers, so each configured trigger has to match the one moment in its own
      // row and refuse the other seven.
      EXPECT_EQ(configured->Matches(*fired, *counts), fired == own) << text << " against " << otherText;
    }
    // payment_close pairs with TriggerShopClose(false), so the true variant matches none of them.
    EXPECT_FALSE(configured->Matches(TriggerShopClose(true), *counts)) << text;
  }
}

TEST_F(Triggers, LimitsCountSideBySideAndOverARestart) {
  const auto twice = Limited(2, "a");
  const auto never = Limited(0, "b");
  // A moment of another kind is refused without using up the limit; "a" still has both its matches
  // afterwards.
  EXPECT_FALSE(twice->Matches(TriggerOnFirstLogin(), *counts));
  EXPECT_TRUE(MatchesLogin(twice));
  // With a limit of 0 the first match still passes and is counted as 1; the next one is refused.
  EXPECT_TRUE(MatchesLogin(never));

  Restart();
  EXPECT_TRUE(MatchesLogin(twice));
  EXPECT_FALSE(MatchesLogin(twice));
  EXPECT_FALSE(MatchesLogin(never));
  // Refused matches are not counted: "a" was asked three times at login but stays at 2.
  EXPECT_EQ(store->GetString("LoginTriggerState"),
            R"({"FooEntities":[{"id":"a","currentAmount":2},{"id":"b","currentAmount":1}]})");
}

TEST_F(Triggers, UnknownKindsAreLoggedAndIncompleteOnesRefused) {
  EXPECT_EQ(Read(R"({"triggerType": "Login"})")->GetTriggerType(), TriggerType::None);
  for (const char* text : {R"({"triggerType": "login", "limitType": "daily", "limitValue": 1})",
                           R"({"triggerType": "login", "limitType": "lifetime", "limitValue": null})"}) {
    // An unsupported limit type or a null limit value leaves the trigger unlimited. Each text is
    // read twice, hence the two "daily" lines below.
    EXPECT_TRUE(MatchesLogin(Read(text)) && MatchesLogin(Read(text))) << text;
  }
  EXPECT_THAT(log, ElementsAre("Can't cast trigger type Login", "limit type not implemented daily",
                               "limit type not implemented daily"));

  // The last text has a limit but no message id to count it under.
  for (const char* text : {"null", "{}", R"({"triggerType": "popup_close"})",
                           R"({"triggerType": "login", "limitType": "lifetime", "limitValue": 1})"}) {
    EXPECT_THROW(Read(text), JsonError) << text;
  }
}

}  // namespace
}  // namespace core
