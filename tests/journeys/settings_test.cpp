/*
 * Switches music and effects off and on in the settings popup, restarts the game to see that the
 * choice was kept, and checks the support mail and the way to the pay table. Whether a switch
 * works is read from the list of sounds played, so that list is cleared before each stretch that
 * is judged.
 */
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Settings : public Journey {
 protected:
  Settings() { Backend(R"({"quiet": true})"); }

  void Open() {
    StartInLobby();
    Tap("Bar/Settings");
    Wait("@LobbySettingsPopup");
    Step(500ms);
  }

  void Restart() {
    Quit();
    // Cleared only after quitting, so the list holds nothing from the run before.
    sounds.clear();
  }
};

TEST_F(Settings, TheSwitchesActAtOnceAndAreKeptOverARestart) {
  Open();
  EXPECT_FALSE(IsVisible("Paytable"));
  Tap("Music/Toggle/On");
  Tap("Effects/Toggle/On");
  // The close tap that follows would be heard if the effects were still on.
  sounds.clear();
  Tap("@LobbySettingsPopup/Frame/Close");
  WaitGone("@LobbySettingsPopup");
  EXPECT_THAT(SoundsPlayed(), IsEmpty());

  Restart();
  Open();
  EXPECT_THAT(SoundsPlayed(), IsEmpty());
  EXPECT_TRUE(IsVisible("Effects/Toggle/Off"));
  Tap("Music/Toggle/Off");
  EXPECT_THAT(SoundsPlayed(), testing::ElementsAre(HasSubstr("Music")));

  Restart();
  Open();
  EXPECT_THAT(SoundsPlayed(), Contains(HasSubstr("Music")));
  EXPECT_THAT(SoundsPlayed(), Not(Contains(HasSubstr("Click"))));
}

TEST_F(Settings, SupportPreparesAMailWithoutASubject) {
  Open();
  Tap("Buttons/Support");
  EXPECT_THAT(DeviceRecords("url.open").at(0).at(0).second, HasSubstr("?subject=&body=PASTE%20YOUR%20REQUEST%20HERE"));
}

TEST_F(SlotJourney, InASlotTheSettingsLeadToThePayTableAndStayOpen) {
  OpenSlot("Denkaro");
  Tap("Bar/Settings");
  Tap("@SlotSettingsPopup/Frame/Buttons/Paytable");
  Wait("PayTablePopup");
  EXPECT_TRUE(IsVisible("@SlotSettingsPopup"));
}

}  // namespace
}  // namespace journeys
