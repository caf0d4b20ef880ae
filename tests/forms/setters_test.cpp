/*
 * Checks which property setters run handlers and which stay silent, then the values that lists,
 * text boxes, auto-sized labels, colours and twip conversions hold. SetterRules loads A, runs an
 * optional before step, discards the trace, runs act, and requires exactly the listed handler
 * entries. Events from loading and from before therefore never count. The remaining tests set
 * values directly and compare what the getters return.
 */
#include "fixture.h"

namespace orvenda::forms_test {
namespace {

// Which setters run which handlers, at once and nested in the setter, and when they do not.
struct SetterCase {
  const char* name;
  // Optional setup whose events are dropped; an empty function is skipped.
  std::function<void(TraceForm&)> before;
  std::function<void(TraceForm&)> act;
  Trace trace;
};
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class SetterRules : public FormsTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SetterRules, RunExactlyTheirHandlers) {
  const SetterCase& c = GetParam();
  // Load alone leaves A hidden, so the cases also show that handlers run on a window that is not
  // shown.
  app.A.Load();
  if (c.before) c.before(app.A);
  Take();
  c.act(app.A);
  EXPECT_EQ(Take(), c.trace);
}

const auto kNothing = [](TraceForm&) {};

// Combo1 holds three items, so index 3 is past its end. Check values, scroll values and text stay
// silent when set to the same value, but a list index or option value that is set again still
// clicks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetterRules,
    ::testing::Values(
        SetterCase{"ButtonValueTrueClicks",
                   kNothing,
                   [](TraceForm& f) { f.Command1.Value(true); },
                   {"A.Command1.Click"}},
        SetterCase{"InvisibleButtonValueTrueClicks",
                   kNothing,
                   [](TraceForm& f) { f.Command3.Value(true); },
                   {"A.Command3.Click"}},
        SetterCase{"ListIndexInRangeClicks",
                   kNothing,
                   [](TraceForm& f) { f.Combo1.ListIndex(1); },
                   {"A.Combo1.Click"}},
        SetterCase{"ListIndexUnchangedStillClicks",
                   [](TraceForm& f) { f.Combo1.ListIndex(1); },
                   [](TraceForm& f) { f.Combo1.ListIndex(1); },
                   {"A.Combo1.Click"}},
        SetterCase{"ListIndexMinusOneClearsSilently",
                   [](TraceForm& f) { f.Combo1.ListIndex(1); },
                   [](TraceForm& f) { f.Combo1.ListIndex(-1); },
                   {}},
        SetterCase{"ListIndexPastTheEndSelectsNothing",
                   kNothing,
                   [](TraceForm& f) { f.Combo1.ListIndex(3); },
                   {}},
        SetterCase{"CheckValueChangeClicks",
                   kNothing,
                   [](TraceForm& f) { f.Check1.Value(1); },
                   {"A.Check1.Click"}},
        SetterCase{"CheckValueSameIsSilent", kNothing, [](TraceForm& f) { f.Check1.Value(0); }, {}},
        SetterCase{"OptionValueTrueClicks",
                   kNothing,
                   [](TraceForm& f) { f.Option1.Value(true); },
                   {"A.Option1.Click"}},
        SetterCase{"OptionValueTrueAgainClicks",
                   [](TraceForm& f) { f.Option1.Value(true); },
                   [](TraceForm& f) { f.Option1.Value(true); },
                   {"A.Option1.Click"}},
        SetterCase{"ScrollValueChangeRunsChange",
                   kNothing,
                   [](TraceForm& f) { f.HS1.Value(4); },
                   {"A.HS1.Change"}},
        SetterCase{"ScrollValueSameIsSilent", kNothing, [](TraceForm& f) { f.HS1.Value(0); }, {}},
        SetterCase{"TextChangeRunsChange",
                   kNothing,
                   [](TraceForm& f) { f.Text1.Text("x"); },
                   {"A.Text1.Change"}},
        SetterCase{"TextSameIsSilent",
                   [](TraceForm& f) { f.Text1.Text("x"); },
                   [](TraceForm& f) { f.Text1.Text("x"); },
                   {}},
        SetterCase{"PlainPropertiesAreSilent",
                   kNothing,
                   [](TraceForm& f) {
                     // Clearing the list runs no Click, even though it resets the selection to -1.
                     f.Combo1.Clear();
                     f.Combo1.AddItem("z");
                     f.Label1.Caption("c");
                     f.Label1.ForeColor(0xFF);
                     f.Command1.Visible(false);
                     f.Check1.Enabled(false);
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, OptionButtonsAreGroupedByContainer) {
  app.A.Option1.Value(true);
  // Option3 sits in Frame1, so choosing it leaves Option1 set. Option2 shares Option1's container
  // and clears it.
  app.A.Option3.Value(true);  // in the frame: another group
  EXPECT_TRUE(app.A.Option1.Value());
  app.A.Option2.Value(true);
  EXPECT_FALSE(app.A.Option1.Value());
  EXPECT_TRUE(app.A.Option2.Value());
  EXPECT_TRUE(app.A.Option3.Value());
}

TEST_F(FormsTest, ListsReadEmptyTextOutsideAndPadWhenWrittenPastTheEnd) {
  auto& l = app.A.List1;
  l.AddItem("x");
  EXPECT_EQ(l.List(-1), "");
  EXPECT_EQ(l.List(5), "");
  // Writing at index 3 with one item pads indices 1 and 2 with empty text, giving four items.
  l.List(3, "y");
  EXPECT_EQ(l.ListCount(), 4);
  EXPECT_EQ(l.List(1), "");
  EXPECT_EQ(l.List(3), "y");
  l.ListIndex(3);
  EXPECT_EQ(l.Text(), "y");
  // Removing item 0 shifts the chosen index from 3 to 2, together with its item.
  l.RemoveItem(0);
  EXPECT_EQ(l.ListIndex(), 2);
  l.Clear();
  EXPECT_EQ(l.Text(), "");
  EXPECT_EQ(l.ListIndex(), -1);
}

TEST_F(FormsTest, SelectionOfATextBoxIsClamped) {
  auto& t = app.A.Text1;
  t.Text("星期一abc");
  // The text is six characters, so 40 clamps to 6, and from start 1 the length clamps to 5. Counts
  // are in characters, not bytes.
  t.SelStart(40);
  EXPECT_EQ(t.SelStart(), 6);
  t.SelStart(1);
  t.SelLength(99);
  EXPECT_EQ(t.SelLength(), 5);
  EXPECT_EQ(t.SelText(), "期一abc");
}

TEST_F(FormsTest, AutoSizedLabelsFitTheirTextAndKeepTheirCorner) {
  auto& l = app.A.Label1;
  l.AutoSize(true);
  l.Caption("课程");
  const float oneLine = l.Height();
  const float twoCjk = l.Width();
  l.Caption("课程课程");
  // Four characters are wider than two. Two lines of two characters are as wide as one line but
  // taller, and the corner stays at 100,100.
  EXPECT_GT(l.Width(), twoCjk);
  l.Caption("课程\r\n课程");
  EXPECT_FLOAT_EQ(l.Width(), twoCjk);
  EXPECT_GT(l.Height(), oneLine);
  EXPECT_EQ(l.Left(), 100);
  EXPECT_EQ(l.Top(), 100);
}

// The side a label's text is aligned to stays where the design put it: a centred label keeps
// its middle, a right-aligned one its right edge. A line is one em high (9 points: 180 twips).
TEST_F(FormsTest, AutoSizedLabelsKeepTheSideTheirTextIsAlignedTo) {
  // Label1 lies from 100 to 2100: its left edge, middle and right edge.
  const std::pair<Alignment, float> cases[] = {
      {Alignment::Left, 100}, {Alignment::Center, 1100}, {Alignment::Right, 2100}};
  for (const auto& [alignment, anchor] : cases) {
    auto& l = app.A.Label1;
    // AutoSize is switched off so the 100 to 2100 span is set again after the previous pass
    // resized the label.
    l.AutoSize(false);
    l.Left(100);
    l.Width(2000);
    const auto anchorOf = [&] {
      return alignment == Alignment::Left     ? l.Left()
             : alignment == Alignment::Center ? l.Left() + l.Width() / 2
                                              : l.Left() + l.Width();
    };
    l.Alignment(alignment);
    l.AutoSize(true);
    l.Caption("课程");
    // Two Chinese characters at one em of 180 twips each give 360. A centred label then keeps its
    // middle at 1100, with its left at 920.
    EXPECT_FLOAT_EQ(l.Width(), 360);
    EXPECT_FLOAT_EQ(l.Height(), 180);
    EXPECT_FLOAT_EQ(anchorOf(), anchor) << static_cast<int>(alignment);
    l.Caption("课程表ab\r\n课");
    // The widest line is three Chinese characters (540) plus the two letters (180 together),
    // giving 720, and two lines are 360 high.
    EXPECT_FLOAT_EQ(l.Width(), 720);
    EXPECT_FLOAT_EQ(l.Height(), 360);
    EXPECT_FLOAT_EQ(anchorOf(), anchor) << static_cast<int>(alignment);
  }
}

TEST_F(FormsTest, ColoursAndTwips) {
  // Plain RGB passes through, while system colour codes resolve to fixed colours. At 15 twips per
  // pixel, 1440 twips is 96 pixels and 10 pixels is 150 twips.
  EXPECT_EQ(ResolveColor(0x00FF00), 0x00FF00u);
  EXPECT_EQ(ResolveColor(syscolor::WindowBackground), RGB(255, 255, 255));
  EXPECT_EQ(ResolveColor(syscolor::ButtonFace), RGB(212, 208, 200));
  EXPECT_EQ(TwipsToPixels(1440), 96);
  EXPECT_EQ(PixelsToTwips(10), 150);
}

}  // namespace
}  // namespace orvenda::forms_test
