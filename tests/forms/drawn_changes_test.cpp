// A change that is not drawn (tooltip, pointer, tab order) is told apart from one that is.
#include "fixture.h"

namespace orvenda::forms_test {
namespace {

struct ChangeCase {
  const char* name;
  std::function<void(TraceForm&)> change;
  bool drawn;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class WhatIsDrawn : public FormsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WhatIsDrawn, OnlyChangesOfTheLookCountAsDrawn) {
  const ChangeCase& c = GetParam();
  app.A.Show();
  Label& label = app.A.Label1;
  // Both serials are read after Show and before the change. The test expects every change to raise
  // Serial by exactly one, and DrawnSerial by one only when the case says drawn; for example, a
  // tooltip change seen at serial 5 and drawn serial 3 must leave 6 and 3.
  const uint64_t serial = label.Serial(), drawn = label.DrawnSerial();
  c.change(app.A);
  EXPECT_EQ(label.Serial(), serial + 1);
  EXPECT_EQ(label.DrawnSerial(), c.drawn ? drawn + 1 : drawn);
}

// Three cases leave the look alone (tooltip, pointer, tab index) and four alter it (caption,
// colour, visibility, position). The naming lambda gives each instance its case's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhatIsDrawn,
    ::testing::Values(
        ChangeCase{"ToolTip", [](TraceForm& f) { f.Label1.ToolTipText("提示"); }, false},
        ChangeCase{"Pointer", [](TraceForm& f) { f.Label1.MousePointer(MousePointer::Hourglass); },
                   false},
        ChangeCase{"TabIndex", [](TraceForm& f) { f.Label1.TabIndex(7); }, false},
        ChangeCase{"Caption", [](TraceForm& f) { f.Label1.Caption("新"); }, true},
        ChangeCase{"BackColor", [](TraceForm& f) { f.Label1.BackColor(RGB(1, 2, 3)); }, true},
        ChangeCase{"Visible", [](TraceForm& f) { f.Label1.Visible(false); }, true},
        ChangeCase{"Moved", [](TraceForm& f) { f.Label1.Left(300); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenda::forms_test
