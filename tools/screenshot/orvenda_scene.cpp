#include "orvenda_scene.h"

#include "courseeditor/course_editor.h"
#include "desktop/linelist.h"
#include "mainwindow/main_window.h"
#include "menus/about_box.h"
#include "menus/main_menu.h"
#include "menus/menu_looks.h"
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
  for (int i = 0; i < 35; ++i) ends.push_back({i, i == 13 ? "8" : "16"});
  SetItems(folder / "zordz2.dat", ends);
  SetItems(folder / "zorsz2.dat", ends);
  SetItems(folder / "12text.dll", {{orvenda::text::TermAnchorDayOffset, "16"},
                                   {orvenda::text::TermAnchorDate, "2026-9-9"},
                                   {orvenda::text::WeeksOfTerm, "16"},
                                   {orvenda::text::CurrentWeek, "3"}});
  SetItems(folder / "critical.bin", {{orvenda::flag::ShowAllCourses, "0"}});
}

Scene OrvendaScene(headless::VirtualDesktop& world, headless::Session& desk) {
  world.SetNow({{2026, 9, 9}, 10, 20, 0, 0});  // Wednesday of week 3
  auto app = std::make_shared<orvenda::App>(desk);
  app->Start();
  world.Advance(3000);
  Scene scene;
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
  return scene;
}

}  // namespace orvenda::screenshot
