/*
 * Writes a sample timetable into a program folder's store files and builds the scene of the main
 * program's windows. WriteSampleTimetable merges index/value pairs into line-list files through
 * SetItems, which leaves every other line as it was; main calls it on the folder before
 * RenderScene starts the program. OrvendaScene fixes the virtual clock, starts the app and lets
 * virtual time pass. It then opens menus, settings and mini mode in dispatched steps, recording
 * each window with its PNG name. RenderScene draws each form only after the builder returns, in
 * the state it is in at that point.
 */
#include "orvenda_scene.h"

#include "courseeditor/course_editor.h"
#include "desktop/linelist.h"
#include "headless/driver.h"
#include "mainwindow/main_window.h"
#include "menus/about_box.h"
#include "menus/flower_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_looks.h"
#include "menus/picture_collection_menu.h"
#include "minimode/mini_mode.h"
#include "minimode/mini_settings.h"
#include "minimode/mini_window.h"
#include "reminders/alarm_window.h"
#include "reminders/reminder_settings.h"
#include "store/settings_store.h"

namespace orvenda::screenshot {

namespace {
void SetItems(const std::filesystem::path& file,
              const std::vector<std::pair<int, std::string>>& items) {
  auto list = desktop::ReadLineList(file);
  for (const auto& [i, v] : items) {
    if (i >= static_cast<int>(list.size())) list.resize(i + 1);
    list[i] = v;
  }
  desktop::WriteLineList(file, list);
}
}  // namespace

// Following the formula below, cell 13 is weekday 2, period 3, since 5 × 2 + 3 = 13; the odd list
// fills cells 8, 13 and 24, which the even list leaves out.
void WriteSampleTimetable(const std::filesystem::path& folder) {
  // Cell i = 5 * weekday + period.
  const std::vector<std::pair<int, std::string>> odd = {
      {0, "高等数学"},  {1, "大学英语"},  {3, "程序设计"},  {5, "线性代数"},   {6, "大学物理"},
      {8, "体育"},      {10, "高等数学"}, {11, "思想政治"}, {13, "物理实验"},  {15, "大学英语"},
      {16, "程序设计"}, {20, "线性代数"}, {22, "电路原理"}, {24, "选修：书法"}};
  const std::vector<std::pair<int, std::string>> even = {
      {0, "高等数学"},  {1, "大学英语"},  {3, "程序设计"},  {5, "线性代数"},
      {6, "大学物理"},  {10, "高等数学"}, {11, "思想政治"}, {15, "大学英语"},
      {16, "程序设计"}, {20, "线性代数"}, {22, "电路原理"}};
  SetItems(folder / "class1.dat", odd);
  SetItems(folder / "class2.dat", even);
  std::vector<std::pair<int, std::string>> ends;
  // Writes 35 entries, 0 to 34: entry 13 is "8" and all the others are "16". The same list goes
  // into both files.
  for (int i = 0; i < 35; ++i) ends.push_back({i, i == 13 ? "8" : "16"});
  SetItems(folder / "zordz2.dat", ends);
  SetItems(folder / "zorsz2.dat", ends);
  SetItems(folder / "12text.dll", {{orvenda::text::TermAnchorDayOffset, "16"},
                                   {orvenda::text::TermAnchorDate, "2026-9-9"},
                                   {orvenda::text::WeeksOfTerm, "16"},
                                   {orvenda::text::CurrentWeek, "3"}});
  // Two countdowns on the main window, and a time reminder due at the scene's moment.
  SetItems(folder / "critical.bin", {{orvenda::flag::ShowAllCourses, "0"},
                                     {orvenda::flag::CountdownOn(1), "1"},
                                     {orvenda::flag::CountdownOn(2), "1"},
                                     {orvenda::flag::TimeReminderOn(1), "1"},
                                     {orvenda::flag::TimeReminderArmed(1), "1"},
                                     {orvenda::flag::AlarmBeep, "0"}});
  // This is the second write to 12text.dll. SetItems reads the file again, so the values written
  // above are kept.
  SetItems(folder / "12text.dll", {{orvenda::text::CountdownText(1), "距期末考试还有"},
                                   {orvenda::text::CountdownInterval(1), "d"},
                                   {orvenda::text::CountdownUnit(1), "天"},
                                   {orvenda::text::CountdownYear(1), "2027"},
                                   {orvenda::text::CountdownMonth(1), "1"},
                                   {orvenda::text::CountdownDay(1), "15"},
                                   {orvenda::text::CountdownText(2), "距寒假还有"},
                                   {orvenda::text::CountdownInterval(2), "w"},
                                   {orvenda::text::CountdownUnit(2), "周"},
                                   {orvenda::text::CountdownYear(2), "2027"},
                                   {orvenda::text::CountdownMonth(2), "1"},
                                   {orvenda::text::CountdownDay(2), "22"},
                                   {orvenda::text::TimeReminderText(1), "该去上课了！"},
                                   {orvenda::text::TimeReminderHour(1), "10"},
                                   {orvenda::text::TimeReminderMinute(1), "20"},
                                   {orvenda::text::TimeReminderSecond(1), "00"}});
}

// The clock is set before the App exists, so its start sees the 10:20:00 moment, which matches the
// time reminder written into the store.
Scene OrvendaScene(headless::VirtualDesktop& world, headless::Session& desk) {
  world.SetNow({{2026, 9, 9}, 10, 20, 0, 0});  // Wednesday of week 3
  auto app = std::make_shared<orvenda::App>(desk);
  app->Start();
  world.Advance(3000);
  Scene scene;
  // The shots hold raw pointers into the app, which keepAlive holds until rendering ends.
  scene.keepAlive = app;
  scene.shots.push_back({&app->MainWindow(), "main-window.png"});
  scene.shots.push_back({&app->CourseEditor(), "course-editor.png"});
  // The main menu with its about item under the pointer, and the about box. Neither touches the
  // main window, whose shot stays as it is.
  app->Dispatch("menu", [&] {
    orvenda::ui::MainMenu& menu = app->MainMenu();
    menu.Show();
    HighlightMenuItem(menu.AboutItem);
    app->AboutBox().Show();
  });
  scene.shots.push_back({&app->MainMenu(), "main-menu.png"});
  scene.shots.push_back({&app->AboutBox(), "about-box.png"});
  // The time reminder due at 10:20 raised the alarm window; the countdown settings beside it.
  scene.shots.push_back({&app->AlarmWindow(), "alarm-window.png"});
  app->Dispatch("settings", [&] {
    orvenda::ui::ReminderSettings::Open(*app, orvenda::ui::ReminderHalf::Countdowns);
  });
  scene.shots.push_back({&app->ReminderSettings(), "reminder-settings.png"});
  // The flower collection open from the picture-collection menu, the current picture marked.
  app->Dispatch("pictures", [&] { app->PictureCollectionMenu().Show(); });
  // The pointer moves over two named controls in turn, and the two menus are recorded in the state
  // those moves leave them in.
  headless::Driver pointer(*app);
  pointer.MoveTo("Form12.Label1");
  pointer.MoveTo("Form13.Label4");
  scene.shots.push_back({&app->PictureCollectionMenu(), "picture-collection-menu.png"});
  scene.shots.push_back({&app->FlowerMenu(), "flower-menu.png"});
  // Mini mode and its settings.
  app->Dispatch("mini", [&] {
    orvenda::EnterMiniMode(*app);
    app->MiniSettings().Open();
  });
  // Virtual time moves on by 1000 after mini mode and its settings open, before those two windows
  // are recorded.
  world.Advance(1000);
  scene.shots.push_back({&app->MiniWindow(), "mini-window.png"});
  scene.shots.push_back({&app->MiniSettings(), "mini-settings.png"});
  return scene;
}

}  // namespace orvenda::screenshot
