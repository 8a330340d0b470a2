/*
 * Checks that a support mail is opened as a mailto link holding the caller's subject, text and
 * extra facts along with the device's own.
 */
#include "core/support/support_worker.h"

#include "tests/core/core_fixture.h"

namespace core {
namespace {

using SupportMail = CoreFixture;

TEST_F(SupportMail, CarriesTheDevicesFactsPercentEncoded) {
  root->Resolve<ISupportWorker>()->SendMailToSupport({"A+B & C", "Hi", {{"Stars", "2"}}});

  // Spaces must become %20 and a literal plus %2B, as mail programs may show "+" unchanged.
  EXPECT_EQ(DeviceCalls("url.open").at(0).at(0).second,
            "mailto:support@casino.example?subject=A%2BB%20%26%20C&body=Hi%0A%0A"
            "DO%20NOT%20REMOVE%2FCHANGE%20THIS%20PART%0AModel%3A%20Model%20X%0AApp%20unique%20id%20%3A%20device-id%0A"
            "OS%3A%20OS%201%0AThis%20is%20production%20build%21%21%0AStars%20%3A%202%0A");
}

}  // namespace
}  // namespace core
