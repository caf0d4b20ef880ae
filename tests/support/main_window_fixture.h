// The main program started on a Monday in week 1 of the term and routed to its main window.
#pragma once

#include "mainwindow/main_window.h"
#include "support/program_fixture.h"

namespace orvenda::test {

class MainWindow : public StartedProgram {
 protected:
  void SetUp() override {
    SetText(orvenda::text::TermAnchorDayOffset, "0");
    SetText(orvenda::text::TermAnchorDate, "2026-9-7");  // the day of the start: week 1
    StartAndRoute();
    ASSERT_TRUE(app->MainWindow().Peek().visible);
  }
  // A control of a window by its name, "Form1.Label7".
  forms::Label& L(const std::string& name) {
    return dynamic_cast<forms::Label&>(Drive().ControlNamed(name));
  }
  // The same course in both parities of a cell, taught from week `start` to week `end`.
  void SetCourse(int cell, const std::string& subject, const std::string& start,
                 const std::string& end) {
    orvenda::SettingsStore& store = Store();
    store.SetSubject(orvenda::Parity::Odd, cell, subject);
    store.SetSubject(orvenda::Parity::Even, cell, subject);
    for (orvenda::Parity p : {orvenda::Parity::Odd, orvenda::Parity::Even})
      store.SetStartWeek(p, cell, start);
    for (orvenda::Parity p : {orvenda::Parity::Odd, orvenda::Parity::Even})
      store.SetEndWeek(p, cell, end);
  }
  void ShowAllCourses(const std::string& option) {
    Store().SetFlag(orvenda::flag::ShowAllCourses, option);
  }
  // One tick of the main window's timer, alone.
  void Tick() { app->Dispatch("Form1.Timer1.Timer", Main().TickTimer.Tick); }
};

}  // namespace orvenda::test
