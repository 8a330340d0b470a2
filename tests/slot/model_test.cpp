/*
 * Follows slot data from JSON to the view entities that the game shows. The first tests call the
 * converters, the config reader and the processors directly. The rest ask an ISlotManager,
 * resolved from a real container, for states and spins while a substitute service hands out
 * whatever the test has put into its state and action. These fields are read anew with each call,
 * so a test changes them between calls to move from one case to the next.
 */
#include <gmock/gmock.h>

#include "platform/device/random.h"
#include "platform/di/container.h"
#include "slot/model/slot_manager.h"
#include "slot/model/slot_service.h"
#include "slot/pipeline/processor.h"

namespace slot {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

TEST(SlotRecords, AScreenArrivesRowByRowAndIsHeldReelByReel) {
  // The first row sets the number of reels. Row [1, true] over [null, false] becomes the reels
  // {"1", ""} and {"True", "False"}: null turns into an empty text and booleans are capitalised.
  // Surplus cells in a later row are dropped.
  const std::pair<const char*, Grid> screens[] = {
      {R"([["a", "b", "c"], ["d", "e", "f"]])", {{"a", "d"}, {"b", "e"}, {"c", "f"}}},
      {"[[1, true], [null, false]]", {{"1", ""}, {"True", "False"}}},
      {R"([["a"], ["b", "dropped"]])", {{"a", "b"}}},
      {"[]", {}},
      {"[[]]", {}},
  };
  for (const auto& [text, reels] : screens) {
    EXPECT_EQ(ScreenElementsReelsDtoConverter::ReadJson(Json::Parse(text)), reels) << text;
  }
  // A later row shorter than the first is refused, since it would leave a hole in a reel.
  for (const char* text : {"null", R"(["a"])", R"([["a", "b"], ["c"]])"}) {
    EXPECT_THROW(ScreenElementsReelsDtoConverter::ReadJson(Json::Parse(text)), JsonError) << text;
  }
  // This converter keeps the outer order without turning rows into reels, and anything that is not
  // an array becomes an empty reel, so the reels after it keep their index.
  EXPECT_EQ(ReelsDtoConverter::ReadJson(Json::Parse(R"([["a", "b"], "x", []])")), (Grid{{"a", "b"}, {}, {}}));
}

TEST(SlotConfigs, TagListsOfTheEarlierLayoutAreSwapped) {
  const auto config = Make<TaggedIconIdsConfig>();
  // The list under the active key must end up in the inactive field and the other way round.
  ReadInto(Json::Parse(R"({"activeTaggedIconIds": ["off"], "inactiveTaggedIconIds": ["on"]})"), *config);
  EXPECT_THAT(config->InactiveTaggedIconsIds, ElementsAre("off"));
  EXPECT_THAT(config->ActiveTaggedIconsIds, ElementsAre("on"));
}

class Greeter : public BaseProcessor {};
class EntryGreeter : public Greeter {};

TEST(SlotProcessors, TheFirstEntryWithItsOwnClassNameCounts) {
  // Order is the index in this list, and an entry without a matching processor still takes its
  // place, so Greeter gets 1. The later Greeter entry with false is ignored. EntryGreeter has no
  // entry of its own and does not inherit that of its base class.
  const std::vector<ProcessorConfig> configs{{"Unbound", true}, {"Greeter", true}, {"Greeter", false}};
  const auto named = Make<Greeter>();
  const auto derived = Make<EntryGreeter>();
  named->Init(configs);
  derived->Init(configs);
  EXPECT_EQ(named->Order(), 1);
  EXPECT_TRUE(named->IsAvailable({}));
  EXPECT_FALSE(derived->IsAvailable({}));
}

/// The manager over a service that gives what the test has set.
class SlotManagerTest : public testing::Test {
 protected:
  // These coroutines never wait for anything, so the tests can read GetResult right after the call
  // without running the loop.
  struct Service : ISlotService {
    Task<std::optional<GetSlotStateDtoResponse>> GetSlotStateDto() override { co_return state; }
    Task<std::optional<GetSlotStateDtoResponse>> GetSlotBackendStateDto() override { co_return state; }
    Task<std::optional<DataDto<SlotSpinActionDataDto>>> Spin(SlotSpinEntity) override {
      co_return DataDto<SlotSpinActionDataDto>{action};
    }
    Task<SlotMissionsDataDto> GetMissionsDto() override { return {}; }
    Task<SlotHourlyBonusDataDto> GetHourlyBonusDto() override { return {}; }
    Task<SlotPiggyBankDataDto> GetPiggyBankDataDto() override { co_return {.currentPrize = 5}; }

    GetSlotStateDtoResponse state{.slotDto = {.bets = {100, 200, 500}}, .level = 7, .levelXp = 50};
    SlotSpinActionDataDto action;
  };

  struct Debug : IAppDebugProvider {
    void Init() override {}
    void Write(LogLevel, std::string_view) override { ++lines; }
    int lines = 0;
  };

  SlotManagerTest() {
    const auto container = Make<Container>();
    // BindSlotManager brings its own ISlotService. It has to be replaced before the manager is
    // resolved, or the manager would be built on that one. The fixed seed makes the placeholder
    // icons repeatable.
    BindSlotManager(*container);
    container->Unbind<ISlotService>();
    container->BindInstance<ISlotService>(service);
    container->BindInstance<IAppDebugProvider>(debug);
    container->BindInstance<IRandom>(Make<SeededRandom>(1));
    manager = container->Resolve<ISlotManager>();
  }

  Ref<SlotViewEntity> State(std::vector<int> rowCounts = std::vector(5, 3)) {
    return manager->GetSlotCurrentState(std::move(rowCounts)).GetResult();
  }
  Ref<SlotViewEntity> Spin(const char* action) {
    service->action = FromJson<SlotSpinActionDataDto>(Json::Parse(action));
    // Filled in here so that the action texts of the tests can leave the win lines out.
    service->action.winLines.emplace();
    return manager->Spin({}).GetResult();
  }

  // Declared first, so it exists before the other members are built and is destroyed after them.
  Loop loop;
  Ref<Service> service = Make<Service>();
  Ref<Debug> debug = Make<Debug>();
  Ref<ISlotManager> manager;
};

TEST_F(SlotManagerTest, ASlotThatWasNeverPlayedGetsAPlaceholderOfItsMachinesShapeThatLastsTheVisit) {
  const auto iconsOf = [](const SlotViewEntity& state) {
    std::vector<std::string> ids;
    for (const auto& reel : state.MachineViewEntity->Reels) {
      for (const auto& icon : reel->Icons) ids.push_back(icon->IconId);
    }
    return ids;
  };
  for (const std::vector<int>& machine : {std::vector(5, 3), std::vector(5, 4), std::vector{3, 4, 5, 4, 3}}) {
    const auto state = State(machine);
    EXPECT_EQ(state->MachineViewEntity->RowCounts(), machine);
    EXPECT_THAT(iconsOf(*state), testing::Each(AnyOf("1", "2", "3", "4")));
    const auto again = manager->GetSlotBackendState(machine).GetResult();
    // The icons are remembered but the entity is built anew, so a change to one view cannot show
    // up in the other.
    EXPECT_NE(again->MachineViewEntity, state->MachineViewEntity);
    EXPECT_EQ(iconsOf(*again), iconsOf(*state));
  }

  // A screen from the service takes precedence over the placeholder and brings its own shape: one
  // reel of three here, although five reels were asked for.
  service->state.prevSessionScreenElements = {{"7", "8", "9"}};
  EXPECT_EQ(iconsOf(*State()), (std::vector<std::string>{"7", "8", "9"}));

  const auto state = State();
  EXPECT_EQ(state->TopPanelViewEntity->Level, "LEVEL 7");
  EXPECT_EQ(state->TopPanelViewEntity->LevelProgress, 0);  // of nothing
  EXPECT_EQ(state->TopPanelViewEntity->PiggyProgress, 0);
}

TEST_F(SlotManagerTest, TheBetIsTheFreeSpinsOrTheKnownOrTheFirst) {
  // With no known bet the first of 100, 200 and 500 is taken; the spin then names 500 itself.
  EXPECT_EQ(State()->BottomPanelViewEntity->CurrentBet, 100);
  EXPECT_EQ(Spin(R"({"bet": 500})")->BottomPanelViewEntity->CurrentBet, 500);

  service->state.slotDto.bets.clear();
  // Without a bet list and a known bet there is nothing to play for: the state is null and one
  // line is logged. A known bet of 200 is enough to get a state again, even with the list still
  // empty.
  EXPECT_EQ(State(), nullptr);
  EXPECT_EQ(debug->lines, 1);

  service->state.bet = 200;
  EXPECT_EQ(State()->BottomPanelViewEntity->CurrentBet, 200);

  service->state.slotDto.freeSpinAmount = 4;
  service->state.slotDto.freeSpinBet = 300;
  EXPECT_THAT(State()->BottomPanelViewEntity->AvailableBets, ElementsAre(300));
  // Free spins override the bet of the action, so 300 is reported and not 500.
  EXPECT_EQ(Spin(R"({"bet": 500})")->SpinResultViewEntity->Bet, 300);
}

TEST_F(SlotManagerTest, TheHighestJackpotCountsOnASlotThatHasThem) {
  constexpr char kTwoJackpots[] = R"({"isJackpotMini": true, "isJackpotMajor": true})";
  // The flags alone do nothing: without multipliers the slot has no jackpots, and the entity is
  // left out. With them the entity is there even in a plain state, set to None.
  EXPECT_EQ(Spin(kTwoJackpots)->GetDecoratorEntity<JackpotViewEntity>(), nullptr);
  service->state.slotDto.jackpotMultipliersDto = {1, 2, 3, 4};
  EXPECT_EQ(Spin(kTwoJackpots)->GetDecoratorEntity<JackpotViewEntity>()->jackpot, Jackpot::Major);
  EXPECT_EQ(State()->GetDecoratorEntity<JackpotViewEntity>()->jackpot, Jackpot::None);
}

TEST_F(SlotManagerTest, AChainStartsOnItsFirstScreenAndFreezesUntilTheMarksEnd) {
  // The outer screen of x is not shown, because the chain opens on the first of its spins.
  // Freezing ends at the second spin, which has no marks, so the marks of the third are ignored.
  const auto result = Spin(R"({"screenElements": [["x", "x"]], "isRespin": true, "spins": [
      {"screenElements": [["a", "b"]], "frozenElements": [["anything", false]]},
      {"screenElements": [["c", "d"]]},
      {"screenElements": [["e", "f"]], "frozenElements": [[true, true]]}]})");
  const auto& screens = result->GetDecoratorEntity<ReSpinsSlotViewEntity>()->ReSpinMachineViewEntities;
  ASSERT_EQ(screens.size(), 3);
  EXPECT_EQ(result->MachineViewEntity, screens.front());

  const auto& frozen =
      result->GetDecoratorEntity<FrozenElementsReSpinsSlotViewEntity>()->FrozenElementsSlotViewEntities;
  ASSERT_EQ(frozen.size(), 1);
  // Any text counts as a mark, and the row ["anything", false] is turned into two reels of one
  // cell.
  EXPECT_THAT(frozen.front().FrozenElements, ElementsAre(ElementsAre(true), ElementsAre(false)));
  EXPECT_NE(frozen.front().MachineViewEntity, screens.front());
}

}  // namespace
}  // namespace slot
