// Tooltips kept fresh without a timer: the window renews them just before one shows.
#include <stdexcept>

#include "fixture.h"

namespace orvenda::forms_test {
namespace {

class ToolTipTest : public FormsTest {
 protected:
  void SetUp() override {
    app.A.Show();
    // A tooltip that follows a selection, renewed only when it is about to show.
    app.A.onToolTipShowing = [this] {
      app.A.Text1.ToolTipText("请您输入" + app.A.Combo1.Text() + "的科目");
      app.A.Label2.ToolTipText("第" + std::to_string(++renewals) + "次");
    };
    Take();
  }
  int renewals = 0;
};

TEST_F(ToolTipTest, WindowRenewsItsTooltipsJustBeforeOneShows) {
  drive.Choose("A.Combo1", 1);
  EXPECT_EQ(drive.ToolTipOver("A.Text1"), "请您输入b的科目");
  drive.Choose("A.Combo1", 2);
  EXPECT_EQ(drive.ToolTipOver("A.Text1"), "请您输入c的科目");
  EXPECT_EQ(renewals, 2);
  // Nothing ticks to keep them fresh.
  EXPECT_EQ(world.ArmedTimers(), 0u);
}

TEST_F(ToolTipTest, PointerRestsThenTheTopmostControlsTooltipShows) {
  Take();
  // Label2 lies over the centre of Label1: its tooltip is the one that shows.
  EXPECT_EQ(drive.ToolTipOver("A.Label1"), "第1次");
  EXPECT_EQ(Take(), (Trace{"A.ToolTipShowing"}));
  // The window's own surface and a control without a tooltip show none.
  EXPECT_EQ(drive.ToolTipOver("A"), "");
  EXPECT_EQ(drive.ToolTipOver("A.Check1"), "");
}

TEST_F(ToolTipTest, NoTooltipShowsOnAWindowThatIsNotShown) {
  EXPECT_THROW(drive.ToolTipOver("B.Text1"), std::logic_error);
  EXPECT_FALSE(app.B.IsLoaded());
  app.A.Hide();
  EXPECT_THROW(drive.ToolTipOver("A.Text1"), std::logic_error);
  EXPECT_EQ(renewals, 0);
}

TEST_F(ToolTipTest, FailingRenewalIsReportedAndTheOldTooltipShows) {
  app.A.Text1.ToolTipText("旧提示");
  app.A.onToolTipShowing = [] { throw std::runtime_error("boom"); };
  EXPECT_EQ(drive.ToolTipOver("A.Text1"), "旧提示");
  ASSERT_EQ(world.errors.size(), 1u);
  world.errors.clear();
}

}  // namespace
}  // namespace orvenda::forms_test
