// The view's painting: only the controls whose drawn look changed are repainted, only the
// controls that meet the region to paint are drawn, and tooltips are renewed just before they
// show.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace orvenda::view_test {

TEST_F(ViewTest, OnlyWhatChangedIsRepainted) {
  ShowA();
  program->Dispatch("B.Show", [&] { program->B.Show(); });
  Settle();
  FormView* viewB = desk->ViewOf(program->B);
  ASSERT_NE(viewB, nullptr);
  ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > 0 && viewB->PaintCount() > 0; }));
  Settle();
  const int paintsA = view->PaintCount(), paintsB = viewB->PaintCount();

  program->Dispatch("B.Label2", [&] { program->B.Label2.Caption("新课表"); });
  Settle();
  EXPECT_EQ(view->PaintCount(), paintsA);
  EXPECT_GT(viewB->PaintCount(), paintsB);
  const QRect label = qtview::ControlRect(program->B.Label2);
  EXPECT_TRUE(label.adjusted(-2, -2, 2, 2).contains(viewB->LastPaintRegion().boundingRect()))
      << viewB->LastPaintRegion().boundingRect().x() << ","
      << viewB->LastPaintRegion().boundingRect().y();

  // Setting what is already there changes nothing and paints nothing.
  const int after = viewB->PaintCount();
  program->Dispatch("B.same", [&] {
    program->B.Label2.Caption("新课表");
    program->B.Label1.BackColor(RGB(255, 0, 0));
  });
  Settle();
  EXPECT_EQ(viewB->PaintCount(), after);
}

TEST_F(ViewTest, ChangesThatAreNotDrawnRepaintNothing) {
  ShowA();
  ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > 0; }));
  Settle();
  const int paints = view->PaintCount();
  TestForm& a = program->A;
  program->Dispatch("A.tips", [&] {
    a.Label2.ToolTipText("新提示");
    a.Label1.MousePointer(MousePointer::Default);
    a.Label1.TabIndex(9);
    a.Text1.ToolTipText("框");
    a.Timer1.Interval(50);
  });
  Settle();
  EXPECT_EQ(view->PaintCount(), paints);
  // The widget took its new tooltip all the same.
  EXPECT_EQ(Widget<QLineEdit>(a.Text1)->toolTip(), "框");
}

TEST_F(ViewTest, PaintDrawsOnlyTheControlsThatMeetTheRegion) {
  ShowA();
  ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > 0; }));
  Settle();
  TestForm& a = program->A;
  // Label1 at the top left and Label3 at the bottom right: Label2 lies inside the rectangle
  // around both, but outside the region to paint.
  const int paints = view->PaintCount();
  program->Dispatch("A.two", [&] {
    a.Label1.BackColor(RGB(0, 255, 0));
    a.Label3.Caption("角");
  });
  Settle();
  ASSERT_GT(view->PaintCount(), paints);
  const QRegion region = view->LastPaintRegion();
  EXPECT_TRUE(region.boundingRect().intersects(qtview::PaintRect(a.Label2)));
  EXPECT_FALSE(region.intersects(qtview::PaintRect(a.Label2)));
  EXPECT_EQ(view->LastPaintedControls(), (std::vector<const Control*>{&a.Label1, &a.Label3}));
}

TEST_F(ViewTest, TooltipsAreRenewedJustBeforeTheyShow) {
  ShowA();
  ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > 0; }));
  Settle();
  TestForm& a = program->A;
  int renewals = 0;
  a.onToolTipShowing = [&] {
    ++renewals;
    a.Label2.ToolTipText("标签" + std::to_string(renewals));
    a.Text1.ToolTipText("框" + std::to_string(renewals));
  };
  const int paints = view->PaintCount();
  const auto hover = [&](QWidget* w, QPoint at) {
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
  };
  // A windowless control's tooltip, shown by the window's surface.
  hover(view, qtview::ControlRect(a.Label2).center());
  EXPECT_EQ(renewals, 1);
  EXPECT_EQ(QToolTip::text(), "标签1");
  // A windowed control's tooltip, shown by its widget.
  QLineEdit* edit = Widget<QLineEdit>(a.Text1);
  ASSERT_NE(edit, nullptr);
  hover(edit, edit->rect().center());
  EXPECT_EQ(renewals, 2);
  EXPECT_EQ(QToolTip::text(), "框2");
  QToolTip::hideText();
  Settle();
  // Renewing tooltips repainted nothing.
  EXPECT_EQ(view->PaintCount(), paints);
  EXPECT_EQ(std::count(program->trace.begin(), program->trace.end(), "ToolTipShowing"), 2);
}

}  // namespace orvenda::view_test
