// The Qt view and the real desktop on Qt's offscreen platform: windows follow the model, the
// user's input reaches the model through its input events, and the desktop's services keep the
// toolkit's rules (timers, message boxes, session end).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QListWidget>

#include "view_fixture.h"

namespace orvenda::view_test {

// Where the client area lies within the frame the design assumes (the model's Left and Top are the
// frame's), in pixels.
QPoint ClientOffset(const Form& f) {
  return {qtview::Px(f.FrameWidth()) / 2,
          qtview::Px(f.FrameHeight()) - qtview::Px(f.FrameWidth()) / 2};
}

TEST_F(ViewTest, WindowFollowsTheModel) {
  ShowA();
  TestForm& a = program->A;
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), "Test A");
  // The client area where the design's frame holds it, whatever frame the platform draws.
  EXPECT_EQ(view->geometry().topLeft(), QPoint(100, 100) + ClientOffset(a));
  EXPECT_EQ(view->size(), QSize(static_cast<int>(6000 - a.FrameWidth()) / 15,
                                static_cast<int>(4500 - a.FrameHeight()) / 15));
  EXPECT_EQ(desk->ViewOf(program->B), nullptr);  // never shown: no widget

  program->Dispatch("A.Move", [&] {
    a.Caption("Moved");
    a.Move(3000, 600);
  });
  Settle();
  EXPECT_EQ(view->windowTitle(), "Moved");
  EXPECT_EQ(view->geometry().topLeft(), QPoint(200, 40) + ClientOffset(a));

  program->Dispatch("A.Hide", [&] { a.Hide(); });
  Settle();
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(desk->ViewOf(a), view);  // hidden windows keep their widget

  program->Dispatch("A.Unload", [&] { a.Unload(); });
  Settle();
  EXPECT_EQ(desk->ViewOf(a), nullptr);
}

TEST_F(ViewTest, RenderedWindowShowsLabelColoursBordersAndText) {
  ShowA();
  const QImage image = qtview::RenderForm(program->A);
  ASSERT_FALSE(image.isNull());
  const int left = qtview::Px(program->A.FrameWidth()) / 2;
  const int top = qtview::Px(program->A.FrameHeight()) - left;
  // Label1: opaque red with a flat black border at (10, 10), 100 x 30 pixels.
  EXPECT_EQ(image.pixelColor(left + 50, top + 25), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(left + 10, top + 25), QColor(0, 0, 0));
  // Label2 is transparent: the window's white shows through, and its blue text is drawn.
  EXPECT_EQ(image.pixelColor(left + 215, top + 28), QColor(255, 255, 255));
  bool blue = false;
  for (int y = top + 10; y < top + 30 && !blue; ++y)
    for (int x = left + 120; x < left + 220 && !blue; ++x) {
      const QColor c = image.pixelColor(x, y);
      blue = c.blue() > 200 && c.red() < 80 && c.green() < 80;
    }
  EXPECT_TRUE(blue);
  EXPECT_EQ(image.size(), QSize(400, 300));
}

TEST_F(ViewTest, ClickOnAButtonReachesTheModel) {
  ShowA();
  auto* button = Widget<QPushButton>(program->A.Command1);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "确定(&O)");
  Click(button, QPoint(5, 5));
  EXPECT_EQ(program->trace,
            (Trace{"Command1.MouseDown 1", "Command1.MouseUp 1", "Command1.Click"}));
  EXPECT_FALSE(button->isDown());

  // The check box is ticked by the model, and the widget shows it.
  auto* check = Widget<QCheckBox>(program->A.Check1);
  ASSERT_NE(check, nullptr);
  Click(check, QPoint(5, 5));
  EXPECT_EQ(program->A.Check1.PeekValue(), 1);
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(program->trace.back(), "Check1.Click");

  // A right click is no click.
  program->trace.clear();
  Mouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
  Mouse(button, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
  EXPECT_EQ(program->trace, (Trace{"Command1.MouseDown 2", "Command1.MouseUp 2"}));
}

TEST_F(ViewTest, MouseOnTheSurfaceGoesToTheWindowlessControlInTwips) {
  ShowA();
  Mouse(view, QEvent::MouseButtonPress, QPoint(20, 15));
  Mouse(view, QEvent::MouseButtonRelease, QPoint(20, 15));
  // Label1 lies at (150, 150) twips: the point (300, 225) is (150, 75) within it.
  EXPECT_EQ(program->trace, (Trace{"Label1.MouseDown 1 150,75", "Label1.MouseUp"}));
  // Its hourglass pointer shows over it, the default elsewhere.
  QMouseEvent over(QEvent::MouseMove, QPointF(20, 15), QPointF(20, 15), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &over);
  EXPECT_EQ(view->cursor().shape(), Qt::WaitCursor);
  QMouseEvent away(QEvent::MouseMove, QPointF(300, 250), QPointF(300, 250), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &away);
  EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewTest, CustomPointerComesFromACursorFile) {
  const std::string file = std::string(ORV_PROGRAM_FOLDER) + "\\cur&ico\\H_POINT.cur";
  const PictureRef cursor = program->LoadPicture(file);
  if (!cursor) GTEST_SKIP() << "no cursor file in " << ORV_PROGRAM_FOLDER;
  ShowA();
  program->Dispatch("pointer", [&] {
    program->A.Label2.MousePointer(MousePointer::Custom);
    program->A.Label2.MouseIcon(cursor);
  });
  Settle();
  QMouseEvent over(QEvent::MouseMove, QPointF(150, 20), QPointF(150, 20), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &over);
  EXPECT_EQ(view->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(view->cursor().hotSpot(), QPoint(cursor->Now().hotX, cursor->Now().hotY));
  EXPECT_FALSE(view->cursor().pixmap().isNull());
}

TEST_F(ViewTest, WindowLevelOperationsKeepTheWindowWhereItIs) {
  ShowA();
  TestForm& a = program->A;
  const QPoint where = view->pos();
  program->Dispatch("top", [&] {
    a.TopMost(true);
    a.SetRegion(EllipseRegion{20, 40, 120, 100});
  });
  Settle();
  EXPECT_TRUE(view->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(view->pos(), where);
  EXPECT_TRUE(view->isVisible());
  // The region is in window pixels: the client area starts below the title bar.
  const QPoint client = ClientOffset(a);
  EXPECT_TRUE(view->mask().contains(QPoint(70, 70) - client));
  EXPECT_FALSE(view->mask().contains(QPoint(22, 42) - client));
  program->Dispatch("back", [&] {
    a.TopMost(false);
    a.SetRegion(std::nullopt);
  });
  Settle();
  EXPECT_FALSE(view->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(view->mask().isEmpty());

  program->Dispatch("min", [&] { a.WindowState(WindowState::Minimized); });
  Settle();
  EXPECT_TRUE(view->isMinimized());
  const int resizes = a.resizes;
  view->showNormal();  // the user restores it
  Settle();
  EXPECT_EQ(a.Peek().windowState, WindowState::Normal);
  EXPECT_EQ(a.resizes, resizes + 1);
}

TEST_F(ViewTest, WindowWithoutControlBoxIgnoresTheCloseBox) {
  program->A.controlBox = false;
  ShowA();
  EXPECT_FALSE(view->windowFlags() & Qt::WindowCloseButtonHint);
  view->close();
  Settle();
  EXPECT_TRUE(program->A.unloadModes.empty());
  EXPECT_TRUE(view->isVisible());
}

TEST_F(ViewTest, WindowFollowsTheMouseWhenMovedFromAControl) {
  ShowA();
  TestForm& a = program->A;
  a.moveOnPress = true;
  const QPoint start = view->pos();
  const float left = a.Peek().left, top = a.Peek().top;
  const QPoint press = view->mapToGlobal(QPoint(20, 15));
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(20, 15), QPointF(press), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &down);
  QMouseEvent drag(QEvent::MouseMove, QPointF(50, 55), QPointF(press + QPoint(30, 40)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &drag);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(50, 55), QPointF(press + QPoint(30, 40)),
                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &up);
  Settle();
  EXPECT_EQ(view->pos(), start + QPoint(30, 40));
  EXPECT_EQ(a.Peek().left, left + 30 * 15);
  EXPECT_EQ(a.Peek().top, top + 40 * 15);
  // The press that started the move gets no MouseUp and no Click.
  EXPECT_EQ(program->trace, Trace{"Label1.MouseDown 1 150,75"});
}

TEST_F(ViewTest, AWindowMovedByThePersonGoesBackWhereTheProgramPutsIt) {
  ShowA();
  TestForm& a = program->A;
  const QPoint start = view->pos();
  const float left = a.Peek().left, top = a.Peek().top;
  view->move(start + QPoint(40, 30));  // as the window manager moves it
  Settle();
  EXPECT_EQ(a.Peek().left, left + 40 * 15);
  EXPECT_EQ(a.Peek().top, top + 30 * 15);
  program->Dispatch("A.Move", [&] { a.Move(left, top); });
  Settle();
  EXPECT_EQ(view->pos(), start);

  // Moved away and back to where it was: the model learns both places.
  view->move(start + QPoint(-20, 10));
  Settle();
  view->move(start);
  Settle();
  EXPECT_EQ(a.Peek().left, left);
  EXPECT_EQ(a.Peek().top, top);
}

TEST_F(ViewTest, AWindowHeldAtItsSizeTakesItBackWhenThePersonResizesIt) {
  TestForm& a = program->A;
  a.borderStyle = BorderStyle::Sizable;
  a.onResize = [&a] {
    a.Width(6000);
    a.Height(4500);
  };
  ShowA();
  const QSize size = view->size();
  view->resize(size + QSize(50, 40));  // as the window manager resizes it
  Settle();
  EXPECT_EQ(view->size(), size);
  EXPECT_EQ(a.Peek().width, 6000);
}

// A window of the designs' kind that holds its size, with a list box whose design height holds
// seven rows and a half.
class HeldWindow : public Form {
 public:
  explicit HeldWindow(Program& p, bool held) : Form(p, "H"), held_(held) {}
  ListBox List1{*this, "List1"};

 protected:
  void Design() override {
    DesignWindow({.caption = "Held",
                  .left = 1500,
                  .top = 1500,
                  .width = 5655,
                  .height = 4275,
                  .borderStyle = BorderStyle::Sizable,
                  .maxButton = false,
                  .fixedSize = held_});
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) names.push_back("图片" + std::to_string(i));
    Place(List1, {.left = 240, .top = 240, .width = 1455, .height = 1470, .items = names});
  }

 private:
  bool held_;
};

class HeldProgram : public Program {
 public:
  HeldProgram(desktop::Desktop& d, bool held) : Program("Orvenda", d), H(*this, held) {
    SetFolderText(ORV_PROGRAM_FOLDER);
  }
  HeldWindow H;
};

// A window that holds its size offers the window system nothing to size it by: its size is its
// least and its most. A sizing border alone leaves it free.
TEST_F(ViewTest, AWindowThatHoldsItsSizeHasItAsItsLeastAndItsMost) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held);
    HeldProgram p(*desk, held);
    p.Dispatch("H.Show", [&] { p.H.Show(); });
    Settle();
    FormView* v = desk->ViewOf(p.H);
    ASSERT_NE(v, nullptr);
    const QSize client(qtview::Px(5655 - p.H.FrameWidth()), qtview::Px(4275 - p.H.FrameHeight()));
    EXPECT_EQ(v->size(), client);
    EXPECT_EQ(v->minimumSize() == client && v->maximumSize() == client, held);
    p.Dispatch("H.Hide", [&] { p.H.Hide(); });  // an unload would end the program
    Settle();
  }
}

// A list box shows whole rows only: it is as tall as the rows its design height holds, inside its
// border, and no row shows cut at its bottom.
TEST_F(ViewTest, AListBoxShowsWholeRowsOnly) {
  HeldProgram p(*desk, true);
  p.Dispatch("H.Show", [&] { p.H.Show(); });
  Settle();
  FormView* v = desk->ViewOf(p.H);
  ASSERT_NE(v, nullptr);
  auto* box = dynamic_cast<QListWidget*>(v->WidgetOf(p.H.List1));
  ASSERT_NE(box, nullptr);
  const int row = box->sizeHintForRow(0);
  ASSERT_GT(row, 0);
  const int designed = qtview::Px(1470);
  EXPECT_LE(box->height(), designed);
  EXPECT_GT(box->height() + row, designed);
  EXPECT_EQ(box->viewport()->height() % row, 0) << box->viewport()->height() << " / " << row;
  for (int k = 0; k < box->count(); ++k) {
    const QRect r = box->visualItemRect(box->item(k));
    if (r.top() < box->viewport()->height()) {
      EXPECT_LE(r.bottom(), box->viewport()->height() - 1) << "row " << k;
    }
  }
}

TEST_F(ViewTest, APressThatAsksForAMoveStaysWithTheProgramUntilThePointerTravels) {
  ShowA();
  program->A.moveOnPress = true;
  const QPoint start = view->pos();
  const QPoint at(20, 15);
  // A double click without travel: the window stays and the second press is a double click.
  Mouse(view, QEvent::MouseButtonPress, at);
  Mouse(view, QEvent::MouseButtonRelease, at);
  Mouse(view, QEvent::MouseButtonPress, at);
  Mouse(view, QEvent::MouseButtonDblClick, at);
  Mouse(view, QEvent::MouseButtonRelease, at);
  // A travel shorter than the desktop's drag distance moves nothing either.
  const QPoint near = at + QPoint(1, 1);
  ASSERT_LT(QPoint(1, 1).manhattanLength(), QApplication::startDragDistance());
  Mouse(view, QEvent::MouseButtonPress, at);
  Mouse(view, QEvent::MouseMove, near);
  Mouse(view, QEvent::MouseButtonRelease, near);
  Settle();
  EXPECT_EQ(view->pos(), start);
  EXPECT_EQ(program->trace,
            (Trace{"Label1.MouseDown 1 150,75", "Label1.MouseDown 1 150,75", "Label1.DblClick",
                   "Label1.MouseUp", "Label1.MouseDown 1 150,75"}));
}

TEST_F(ViewTest, SoundWithoutADeviceIsSilent) {
  desk->sound().Play(std::string(ORV_PROGRAM_FOLDER) + "\\Start.wav");
  desk->sound().Play(std::string(ORV_PROGRAM_FOLDER) + "\\missing.wav");
  desk->sound().Beep(1760, 200);
  desk->sound().Beep(0, 200);
  Settle();
}

TEST_F(ViewTest, DisabledWindowTakesNoInput) {
  ShowA();
  program->Dispatch("A.Enabled", [&] { program->A.Enabled(false); });
  Settle();
  auto* button = Widget<QPushButton>(program->A.Command1);
  Click(button, QPoint(5, 5));
  Key(Widget<QLineEdit>(program->A.Text1), Qt::Key_A, "a");
  EXPECT_TRUE(program->trace.empty());
  EXPECT_TRUE(button->isEnabled());  // its look stays
}

TEST_F(ViewTest, TypedCharactersPassTheKeyPressHandler) {
  ShowA();
  auto* edit = Widget<QLineEdit>(program->A.Text1);
  ASSERT_NE(edit, nullptr);
  program->Dispatch("focus", [&] { program->A.FocusTo(&program->A.Text1); });
  Key(edit, Qt::Key_A, "a");
  Key(edit, Qt::Key_NumberSign, "#", Qt::ShiftModifier);  // refused by the handler
  Key(edit, Qt::Key_B, "b");
  Key(edit, Qt::Key_Left, "");
  Key(edit, Qt::Key_C, "c");
  EXPECT_EQ(program->A.Text1.PeekText().text, "acb");
  EXPECT_EQ(edit->text(), "acb");
  EXPECT_EQ(edit->cursorPosition(), 2);
  Key(edit, Qt::Key_Backspace, "\b");
  EXPECT_EQ(program->A.Text1.PeekText().text, "ab");
  EXPECT_EQ(edit->text(), "ab");
  Key(edit, Qt::Key_Return, "\r");
  EXPECT_EQ(program->trace,
            (Trace{"Text1.KeyPress 97", "Text1.Change", "Text1.KeyPress 35", "Text1.KeyPress 98",
                   "Text1.Change", "Text1.KeyPress 99", "Text1.Change", "Text1.KeyPress 8",
                   "Text1.Change", "Text1.KeyPress 13"}));

  // Text the line edit changes itself (a paste) comes back to the model with Change.
  program->trace.clear();
  edit->setCursorPosition(2);
  edit->insert("xy");
  emit edit->textEdited(edit->text());
  EXPECT_EQ(program->A.Text1.PeekText().text, "abxy");
  EXPECT_EQ(program->A.Text1.PeekText().selStart, 4);
  EXPECT_EQ(program->trace, Trace{"Text1.Change"});

  // Tab moves the focus by the model's tab order.
  Key(edit, Qt::Key_Tab, "\t");
  EXPECT_EQ(program->A.Focused(), &program->A.Text2);
}

TEST_F(ViewTest, PasswordBoxHidesItsTextAndTakesNoInputMethod) {
  ShowA();
  auto* edit = Widget<QLineEdit>(program->A.Text2);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(edit->inputMethodHints() & Qt::ImhHiddenText);
  EXPECT_EQ(edit->maxLength(), 6);
  EXPECT_EQ(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit), '*');
  auto* plain = Widget<QLineEdit>(program->A.Text1);
  EXPECT_EQ(plain->echoMode(), QLineEdit::Normal);
  EXPECT_TRUE(plain->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(ViewTest, ListChoiceAndCodeSelectionStayInStep) {
  ShowA();
  auto* combo = Widget<QComboBox>(program->A.Combo1);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentIndex(), -1);
  combo->setCurrentIndex(2);
  emit combo->activated(2);  // the user's choice
  EXPECT_EQ(program->A.Combo1.PeekListIndex(), 2);
  EXPECT_EQ(program->trace, Trace{"Combo1.Click 2"});
  EXPECT_EQ(program->A.Focused(), &program->A.Combo1);

  program->Dispatch("code", [&] {
    program->A.Combo1.AddItem("四");
    program->A.Combo1.ListIndex(3);
  });
  Settle();
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->currentText(), "四");
  EXPECT_EQ(program->trace.back(), "Combo1.Click 3");
}

TEST_F(ViewTest, CloseBoxAsksTheModel) {
  ShowA();
  program->A.cancelClose = 1;
  view->close();
  Settle();
  EXPECT_EQ(program->A.unloadModes, std::vector<int>{vbFormControlMenu});
  EXPECT_TRUE(program->A.IsLoaded());
  EXPECT_TRUE(view->isVisible());
  program->A.cancelClose = 0;
  view->close();
  Settle();
  EXPECT_FALSE(program->A.IsLoaded());
  EXPECT_EQ(desk->ViewOf(program->A), nullptr);
}

TEST_F(ViewTest, TooltipsLoseTheirLineEnd) {
  EXPECT_EQ(qtview::TooltipText("提示\r\n"), "提示");
  EXPECT_EQ(qtview::TooltipText("a\n\rb\r\n"), "a\nb");
  EXPECT_EQ(qtview::CaptionText("1\r\n2\n\r3\r4\n5"), "1\n2\n3\n4\n5");
}

TEST_F(ViewTest, TimersTickNeverNestedAndStop) {
  TestForm& a = program->A;
  int ticks = 0, depth = 0, deepest = 0;
  a.Timer1.Tick = [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    if (ticks == 2) {
      // A nested event loop inside the handler (as a message box runs one).
      QEventLoop loop;
      QTimer::singleShot(80, &loop, &QEventLoop::quit);
      loop.exec();
    }
    --depth;
    if (ticks == 4) a.Timer1.Enabled(false);
  };
  program->Dispatch("start", [&] {
    a.Load();
    a.Timer1.Enabled(true);
  });
  ASSERT_TRUE(RunUntil([&] { return ticks >= 4; }));
  RunUntil([] { return false; }, 150);  // a while longer: the timer stays off
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(deepest, 1);
}

// One-second timers started at different moments come to fall due together: they then tick in
// one pass of the event loop, the one started first running first, and the ticks keep taking
// turns as they did before. So do timers started half a second apart, one on the whole and one
// on the half seconds of the monotonic clock; they take a few more ticks to meet.
TEST_F(ViewTest, OneSecondTimersShareAWakeupInStartOrder) {
  using Clock = std::chrono::steady_clock;
  struct Tick {
    char timer;
    int pass;
    Clock::time_point at;
  };
  std::vector<Tick> ticks;
  int pass = 0;
  TestForm& a = program->A;
  TestForm& b = program->B;
  a.Timer1.Tick = [&] { ticks.push_back({'A', pass, Clock::now()}); };
  b.Timer1.Tick = [&] { ticks.push_back({'B', pass, Clock::now()}); };
  const auto runFor = [&](std::chrono::milliseconds span) {
    const auto end = Clock::now() + span;
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(span);
    while (Clock::now() < end) {
      ++pass;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  };
  // Runs until the two have ticked ten times or more in all and last ticked in one pass of the
  // event loop, A first; a program held up by a loaded machine for a whole interval takes the
  // next tick an interval on, and its timers then meet again over a few more ticks.
  const auto runUntilTheyMeet = [&] {
    const auto met = [&] {
      const size_t n = ticks.size();
      return n >= 10 && ticks[n - 2].timer == 'A' && ticks[n - 1].timer == 'B' &&
             ticks[n - 2].pass == ticks[n - 1].pass;
    };
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (!met() && Clock::now() < end) {
      ++pass;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  };
  for (const int gapMs : {300, 500}) {
    ticks.clear();
    // A starts 0.2 s before a whole second of the monotonic clock, B `gapMs` after A.
    const auto sinceSecond = Clock::now().time_since_epoch() % std::chrono::seconds(1);
    runFor(std::chrono::milliseconds(1800) -
           std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond));
    const Clock::time_point startA = Clock::now();
    program->Dispatch("A", [&] {
      a.Load();
      a.Timer1.Interval(1000);
      a.Timer1.Enabled(true);
    });
    runFor(std::chrono::milliseconds(gapMs));
    const Clock::time_point startB = Clock::now();
    program->Dispatch("B", [&] {
      b.Load();
      b.Timer1.Interval(1000);
      b.Timer1.Enabled(true);
    });
    runUntilTheyMeet();
    program->Dispatch("stop", [&] {
      a.Timer1.Enabled(false);
      b.Timer1.Enabled(false);
    });

    ASSERT_GE(ticks.size(), 10u) << gapMs;
    std::string order, turns;
    for (const Tick& t : ticks) {
      order += t.timer;
      turns += turns.size() % 2 ? 'B' : 'A';
    }
    EXPECT_EQ(order, turns) << gapMs;  // the ticks keep taking turns
    const Tick& lastA = ticks[ticks.size() - 2];
    const Tick& lastB = ticks.back();
    EXPECT_EQ(lastA.timer, 'A') << gapMs;
    EXPECT_EQ(lastB.timer, 'B') << gapMs;
    EXPECT_EQ(lastA.pass, lastB.pass) << gapMs;  // one wakeup for both
    // Each tick may come at most 5 % of an interval early on its own schedule: the k-th no
    // earlier than k times 950 ms after the start.
    const Clock::time_point start[2] = {startA, startB};
    int count[2] = {0, 0};
    for (const Tick& t : ticks) {
      const int k = ++count[t.timer - 'A'];
      EXPECT_GE(t.at - start[t.timer - 'A'], std::chrono::milliseconds(950 * k - 2))
          << gapMs << ": " << t.timer << " tick " << k;
    }
  }
}

TEST_F(ViewTest, EndInsideANestedLoopUnwindsTheHandler) {
  TestForm& a = program->A;
  bool resumed = false;
  a.Timer1.Tick = [&] { program->End(); };
  program->Dispatch("outer", [&] {
    a.Load();
    a.Timer1.Enabled(true);
    QEventLoop loop;  // left when the program ends
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    qtview::UnwindIfEnded(program.get());
    resumed = true;
  });
  EXPECT_TRUE(program->Ended());
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(program->InDispatch());
}

TEST_F(ViewTest, WindowsAreFoundByCaptionAndClosedFromTheEventLoop) {
  ShowA();
  program->Dispatch("B.Load", [&] { program->B.Load(); });  // hidden windows count too
  QtDesktop other("Velmora", ORV_PROGRAM_FOLDER);
  const uint64_t a = other.windows().FindWindow("Test A");
  const uint64_t b = other.windows().FindWindow("Test B");
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(other.windows().FindWindow("Test"), 0u);
  EXPECT_EQ(desk->windows().FindWindow("Test B"), b);

  EXPECT_TRUE(desk->windows().PostClose(b));
  EXPECT_TRUE(program->B.unloadModes.empty());  // it acts from the event loop
  Settle();
  EXPECT_EQ(program->B.unloadModes, std::vector<int>{vbFormCloseRequest});
  EXPECT_FALSE(program->B.IsLoaded());
  EXPECT_FALSE(desk->windows().PostClose(b));
}

TEST_F(ViewTest, UnattendedMessageBoxAnswersWithItsDefaultButton) {
  struct Case {
    int style;
    int answer;
  };
  for (const Case& c : {Case{16, desktop::vbOK}, Case{52, desktop::vbYes},
                        Case{305, desktop::vbCancel}, Case{308, desktop::vbNo}}) {
    testing::internal::CaptureStderr();
    const int answer = desk->messageBoxes().Show("第一句。\n\r第二句。", c.style, "Orvenda v1.23");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, c.answer) << c.style;
    EXPECT_EQ(err, "MSGBOX|Orvenda v1.23|" + std::to_string(c.style) + "|第一句。\\n第二句。\n");
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(desk->fileDialog().Open("选择背景图片", "JPG|*.jpg", "/tmp"), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "FILEDIALOG|选择背景图片\n");
}

// A message box with a short text is as wide as the window manager's title bar needs to show
// its whole title beside the bar's icon and buttons.
TEST_F(ViewTest, AMessageBoxIsWideEnoughForItsTitle) {
  const QByteArray unattended = qgetenv("ORVENDA_UNATTENDED");
  qunsetenv("ORVENDA_UNATTENDED");
  // The title bar writes the title bold; its icon and three buttons are each about as wide as
  // the bar is high.
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const QFontMetrics title(titleFont);
  const int button = title.height() + 6;
  for (const char* caption : {"Orvenda v1.23", "Orvenda菜单配置程序", "Velmora"}) {
    int width = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        width = box->width();
        box->close();
      }
    });
    look.start(10);
    desk->messageBoxes().Show("请您输入密码！", 48, caption);
    const QString text = QString::fromUtf8(caption);
    EXPECT_GE(width, title.horizontalAdvance(text) + 5 * button) << caption;
  }
  qputenv("ORVENDA_UNATTENDED", unattended);
}

// The platform's own dialogs and menus speak the programs' language: the file dialog's buttons
// and a text box's context menu are Chinese.
TEST_F(ViewTest, ThePlatformsOwnDialogsAndMenusAreChinese) {
  const auto text = [](const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
  };
  EXPECT_EQ(text("QFileDialog", "&Open"), "打开(&O)");
  EXPECT_EQ(text("QFileDialog", "File &name:"), "文件名称(&N)：");
  EXPECT_EQ(text("QLineEdit", "&Copy"), "复制(&C)");
}

TEST(DialogsTest, FiltersMatchWhateverTheCase) {
  EXPECT_EQ(qtview::NameFilters("图片 (JPG)|*.jpg|动画|*.Gif|全部|*.jpg;*.GIF"),
            (QStringList{"图片 (JPG) (*.jpg *.JPG)", "动画 (*.Gif *.gif *.GIF)",
                         "全部 (*.jpg *.JPG *.GIF *.gif)"}));
  EXPECT_EQ(qtview::NameFilters(""), QStringList{});
  EXPECT_EQ(qtview::NameFilters("缺少模式"), QStringList{});
}

TEST(ClockTest, StartsAtTheGivenMomentAndRunsOn) {
  const qtview::LocalClock clock(std::string("2026-09-07 08:59:59"));
  const desktop::DateTime now = clock.Now();
  EXPECT_EQ(now.date, (desktop::Date{2026, 9, 7}));
  EXPECT_EQ(now.hour * 3600 + now.minute * 60 + now.second >= 8 * 3600 + 59 * 60 + 59, true);
  for (const char* bad : {"2026-02-30 08:00:00", "2026-09-07", "2026-09-07 24:00:00",
                          "2026-09-07 08:00:00x", "tomorrow"})
    EXPECT_EQ(qtview::LocalClock::ParseStart(bad), std::nullopt) << bad;
}

TEST(FontsTest, ChineseFontNamesMapToInstalledFonts) {
  TheApplication();
  const std::vector<std::pair<std::string, QString>> cases = {
      {"宋体", "AR PL UMing CN"}, {"黑体", "WenQuanYi Zen Hei"}, {"幼圆", "WenQuanYi Micro Hei"}};
  for (const auto& [name, family] : cases) {
    Font f;
    f.name = name;
    EXPECT_EQ(QFontInfo(qtview::ToQFont(f)).family(), family) << name;
  }
  Font f;
  f.size = 10.5;
  EXPECT_EQ(qtview::ToQFont(f).pixelSize(), 14);
  f.size = 9;
  EXPECT_EQ(qtview::ToQFont(f).pixelSize(), 12);
}

TEST(ApplicationTest, SessionEndRunsItsHandlerFromTheEventLoop) {
  qtview::Application& app = TheApplication();
  Program program("Orvenda", app.desktop());
  Trace trace;
  TestForm form(program, "Main", trace);
  program.Dispatch("Show", [&] { form.Show(); });
  bool handled = false;
  app.OnSessionEnd([&] {
    handled = true;
    form.RequestClose(vbAppWindows);
  });
  QTimer::singleShot(0, [] { ::raise(SIGTERM); });
  EXPECT_EQ(app.Exec(program), 0);
  EXPECT_TRUE(handled);
  EXPECT_EQ(form.unloadModes, std::vector<int>{vbAppWindows});
  EXPECT_TRUE(program.Ended());
  app.OnSessionEnd(nullptr);
}

}  // namespace orvenda::view_test
