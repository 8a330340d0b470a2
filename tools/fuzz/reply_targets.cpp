/*
 * Feeds backend replies to the game through its own request code. The seed makers divide the
 * recorded requests by path: slot and in-app replies go to their own targets, the rest to the
 * general one. A reader puts the sample's bytes into the idle game's reply and then makes a call
 * that fetches it, so the text passes through transport and parsing before any record is read.
 * Each reader keeps one game for all its samples, so what one sample stores can still be there for
 * the next.
 */
#include "bonuses/coins_action_data.h"
#include "bonuses/daily/daily_bonus_manager.h"
#include "bonuses/timed/hourly_bonus.h"
#include "bonusgames/pick/pick_multiplier_game.h"
#include "bonusgames/wheel/wheel_manager.h"
#include "inapp/service.h"
#include "missions/missions_manager.h"
#include "puzzle/popups/dice_data.h"
#include "rateus/rate_us_manager.h"
#include "slot/model/slot_manager.h"
#include "slot/model/slot_service.h"
#include "tools/fuzz/idle_game.h"
#include "tools/fuzz/recording.h"
#include "wheels/records.h"

namespace fuzz {
namespace {

using namespace core;

constexpr char kSlotInfoPath[] = "slot/get-slot-info";
constexpr char kSpinPath[] = "slot/spin";
constexpr char kInAppPath[] = "slot/get-in-app-config";
constexpr char kSlotId[] = "fuzzed";

/// The user data is most of every reply, and would take most of the mutations.
Sample WithoutUserData(const SentRequest& request) {
  Json reply = request.Reply();
  // A reply without data or user data passes through unchanged.
  if (Json* data = reply.Find("data"); data && data->Has("userData")) data->Remove("userData");
  return {request.path, reply.Dump()};
}

template <class Record>
void TryToRead(const Json& json) {
  // Writing is inside the try as well, so a JsonError from either direction counts as a refusal,
  // while other exceptions get out.
  try {
    [[maybe_unused]] const auto record = FromJson<Record>(json);
    // The branch is compiled only for records that have WriteJson; the others are just read.
    if constexpr (requires { record.WriteJson(); }) record.WriteJson();  // as its storage does
  } catch (const JsonError&) {
  }
}

template <class... Records>
void TryToReadEach(const Json& json) {
  (TryToRead<Records>(json), ...);
}

std::vector<Sample> ReplySeeds() {
  std::vector<Sample> seeds;
  for (const SentRequest& request : RecordTours().requests) {
    const auto isOn = [&](std::string_view path) { return PathMatches(request.path, path); };
    if (isOn(kSlotInfoPath) || isOn(kSpinPath) || isOn(kInAppPath)) continue;
    // Only this request keeps its user data, so that the seeds still cover the reading of it.
    seeds.push_back(isOn("get-user-data") ? Sample{request.path, request.replyText} : WithoutUserData(request));
  }
  return seeds;
}

Reader ReplyReader() {
  // The game is held by shared pointer because std::function needs captures it can copy; copies of
  // the reader then share one game.
  return [game = std::make_shared<IdleGame>()](const Sample& sample) {
    game->reply = sample.bytes;
    const auto action = game->Await(game->Resolve<BackendActions>()->Post(sample.label));
    if (!action) return;
    if (Json::Parse(action->Dump()) != *action) throw std::logic_error("JSON does not read back as it was written");
    // The token record is read from the whole reply, unlike the records below, which get the
    // action's data.
    if (!action.userData) TryToRead<BackendTokenResponse>(Json::Parse(sample.bytes));
    // Every record is tried on the same data, whatever path it came from. TryToRead catches each
    // refusal by itself, so one does not keep the next from its turn.
    TryToReadEach<AppInfoDto, ExternalContentDto, bonuses::CoinsActionDataDto, bonuses::DailyBonusActionDataDto,
                  bonuses::HourlyBonusActionDataDto, bonusgames::PickMultiplierBonusGameItemDto,
                  bonusgames::GetBonusGameStateDto, bonusgames::SelectItemBonusGameDto, missions::MissionsActionDataDto,
                  puzzle::PuzzleDiceActionData, rateus::RateUsActionDataDto, wheels::WheelOfFortuneConfigActionDataDto,
                  wheels::WheelOFFortuneCollectActionDataDto>(*action);
  };
}

/// Of the user data, each keeps what a slot reads, with the slot under the one id that the reader plays.
std::vector<Sample> SlotSeeds() {
  std::vector<Sample> seeds;
  for (const SentRequest& request : RecordTours().requests) {
    if (!PathMatches(request.path, kSlotInfoPath) && !PathMatches(request.path, kSpinPath)) continue;
    const std::string id = request.body["subGamePublicId"].AsString();
    Json reply = request.Reply();
    Json& userData = reply["data"]["userData"];
    // The smaller user data is built aside, since userData refers into the reply and is still
    // being read. With games a and b and a request for a, only a is kept, along with the three
    // keys below.
    Json kept = Json::Object({{"games", Json::Object({{id, userData["games"][id]}})}});
    for (const char* key : {"balances", "level", "piggyBank"}) kept.Set(key, userData[key]);
    userData = kept;

    std::string text = reply.Dump();
    // Replacing in the text renames the id wherever it stands, as a key or within a value. Each
    // search starts again from the beginning, so the loop relies on no id being a part of kSlotId.
    for (size_t at = text.find(id); at != text.npos; at = text.find(id)) text.replace(at, id.size(), kSlotId);
    seeds.push_back({request.path, text});
  }
  return seeds;
}

Reader SlotReader() {
  const auto game = std::make_shared<IdleGame>();
  AppInfoDto appInfo;
  appInfo.backendApiInfo.slotApiInfo.push_back({.slotId = kSlotId, .spinUrl = kSpinPath});
  // The idle game is never started, so the session's records are put in place by hand: one slot,
  // under the id that the seeds were renamed to.
  game->Resolve<ISessionStorage<AppInfoDto>>()->UpdateStorage(Make<AppInfoDto>(appInfo));
  game->Resolve<ISessionStorage<SessionUserState>>()->UpdateStorage(Make<SessionUserState>(kSlotId));

  using contracts::SlotIdentificationsData;
  // The slot's bindings go into a child container and leave the game's own as it was.
  const Ref<Container> visit = game->engine.container->CreateChild();
  const auto opened = visit->BindTemporarily<SlotIdentificationsData>(
      Make<SlotIdentificationsData>(SlotIdentificationsData{.SlotId = kSlotId}), slot::kSlotIdentificationsId);
  slot::BindSlotManager(*visit);
  // The manager is resolved here, while the temporary binding's handle is still alive; the handle
  // goes when this function returns.
  return [game, manager = visit->Resolve<slot::ISlotManager>()](const Sample& sample) {
    const std::vector<int> machine(5, 3);  // five reels of three rows
    game->reply = sample.bytes;
    // The label decides which call receives the reply, and the current state is asked for after
    // either.
    game->Await(PathMatches(sample.label, kSpinPath) ? manager->Spin({}) : manager->GetSlotBackendState(machine));
    game->Await(manager->GetSlotCurrentState(machine));
  };
}

/// One for each message.
std::vector<Sample> InAppSeeds() {
  std::vector<Sample> seeds;
  for (const SentRequest& request : RecordTours().requests) {
    if (!PathMatches(request.path, kInAppPath)) continue;
    Json reply = Json::Parse(WithoutUserData(request).bytes);
    Json& list = reply["data"]["actionData"]["inAppMessages"];
    // Walks a copy, because the loop overwrites the list in the reply. A reply with three messages
    // gives three seeds, each with a list of one.
    for (const Json messages = list; const Json& message : messages.Items()) {
      list = Json::Array({message});
      seeds.push_back({request.path, reply.Dump()});
    }
  }
  return seeds;
}

Reader InAppReader() {
  const auto game = std::make_shared<IdleGame>();
  return [game, service = game->engine.container->Create<inapp::InAppMessagingService>()](const Sample& sample) {
    game->reply = sample.bytes;
    const auto configuration = game->Await(service->GetFeatureConfig());
    if (!configuration) return;
    const auto logins = game->Resolve<LoginTriggerStorage>();
    // Done before the triggers run, so that they do not go on from the login state of the sample
    // before.
    logins->UpdateStorage(nullptr);
    for (const inapp::InAppMessageDto& message : configuration->inAppMessages) {
      // The results here and below are dropped: what matters is that computing them raises no
      // error.
      message.IsInsideWindow(*game->engine.outside.clock);
      for (const Ref<TriggerBase>& trigger : message.trigger) trigger->Matches(TriggerOnLogin(), *logins);
    }
  };
}

}  // namespace

const Target kReplies{ReplySeeds, ReplyReader};
const Target kSlot{SlotSeeds, SlotReader};
const Target kInApp{InAppSeeds, InAppReader};

}  // namespace fuzz
