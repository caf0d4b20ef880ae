#include "app/startup.h"

#include <limits>

#include "app/host_window.h"
#include "app/splash.h"
#include "common/text.h"
#include "desktop/linelist.h"
#include "desktop/pictures.h"
#include "desktop/programfolder.h"
#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/picture_collection_menu.h"
#include "minimode/mini_window.h"
#include "password/password.h"
#include "password/password_menu.h"
#include "reminders/course_reminder.h"
#include "store/settings_store.h"

namespace orvenda {

namespace {

// Loads a skin picture; a name that is no loadable picture keeps the window's present one.
void SetSkin(App& app, forms::Image& image, const std::string& name) {
  if (forms::PictureRef p = desktop::LoadFolderPicture(app, common::Trim(name)))
    image.Picture(std::move(p));
}

void StopDueChecks(App& app) {
  ui::MainWindow& f = app.MainWindow();
  for (int c = 1; c <= 3; ++c) f.CountdownTimer(c).Enabled(false);
  for (int r = 1; r <= 3; ++r) f.TimeReminderTimer(r).Enabled(false);
}

// The day of the term today: the anchor's day number plus the days since the anchor date.
// Nothing when the anchor date cannot be read or the day number is out of range.
std::optional<int> DayNumber(App& app) {
  const std::optional<desktop::Date> anchor =
      desktop::ParseDate(app.Store().Text(text::TermAnchorDate));
  if (!anchor) return std::nullopt;
  const double days =
      static_cast<double>(desktop::DateDiffDays(*anchor, app.desk().clock().Now().date));
  const double d =
      common::RoundHalfEven(common::Val(app.Store().Text(text::TermAnchorDayOffset)) + days);
  if (d < std::numeric_limits<int16_t>::min() || d > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int>(d);
}

// Steps 1 to 4 of the computation; returns the day number.
std::optional<int> WeekFromTable(App& app) {
  ui::MainWindow& f = app.MainWindow();
  const std::optional<int> d = DayNumber(app);
  const std::string week = d ? app.HostWindow().WeekOfDayTable.List(*d) : std::string();
  f.CurrentWeekLabel.Caption(week);
  app.Store().SetText(text::CurrentWeek, common::Trim(week));
  // One week back when the week is past the weeks of term and the overflow rule is on.
  if (common::Val(f.CurrentWeekLabel.Caption()) > common::Val(f.TermWeeksLabel.Caption()) &&
      app.Store().Flag(flag::WeekOverflowRule) == "1") {
    app.Store().SetText(text::WeeksOfTerm, f.TermWeeksLabel.Caption());
    app.Store().SetText(text::CurrentWeek,
                        common::Str(common::Val(common::Trim(f.CurrentWeekLabel.Caption())) - 1));
    f.TermWeeksLabel.Caption(common::Trim(app.Store().Text(text::WeeksOfTerm)));
    f.CurrentWeekLabel.Caption(common::Trim(app.Store().Text(text::CurrentWeek)));
  }
  return d;
}

}  // namespace

std::string FolderNotWritableMessage(const std::string& folderText,
                                     const desktop::FileWriteError& error) {
  return "应用程序--Orvenda在初始化过程中遇到问题，初始化失败！\n\r"
         "无法写入程序文件夹 " +
         folderText + " 中的文件 " + error.File().filename().string() + "：" +
         desktop::WriteFailureReason(error.code().value()) +
         "\n\r"
         "Orvenda 要在这个文件夹中保存设置，请让它可以写入后再启动。";
}

void ComputeCurrentWeek(App& app) {
  const std::optional<int> d = WeekFromTable(app);
  if (d && *d < 0) {
    ui::MainWindow& f = app.MainWindow();
    f.CurrentWeekLabel.Caption("0");
    app.Store().SetText(text::WeeksOfTerm, f.TermWeeksLabel.Caption());
    app.Store().SetText(text::CurrentWeek, f.CurrentWeekLabel.Caption());
  }
}

void ComputeCurrentWeekAtLoad(App& app) {
  app.MainWindow().TermWeeksLabel.Caption(common::Trim(app.Store().Text(text::WeeksOfTerm)));
  WeekFromTable(app);
}

void CountdownLine(App& app, int c) {
  ui::MainWindow& f = app.MainWindow();
  SettingsStore& store = app.Store();
  for (int k = 0; k < 3; ++k) f.CountdownLabel(c, k).Visible(true);
  f.CountdownLabel(c, 0).Caption(common::Trim(store.Text(text::CountdownText(c))));

  // The target date, month first; a countdown whose date or interval cannot be read shows no
  // count.
  const std::string target = store.Text(text::CountdownMonth(c)) + "/" +
                             store.Text(text::CountdownDay(c)) + "/" +
                             store.Text(text::CountdownYear(c));
  const std::optional<desktop::Date> date = desktop::ParseDate(target);
  const desktop::Date today = app.desk().clock().Now().date;
  const std::string interval = common::Trim(store.Text(text::CountdownInterval(c)));
  std::string count;
  if (date) {
    if (interval == "d") count = std::to_string(desktop::DateDiffDays(today, *date));
    if (interval == "w") count = std::to_string(desktop::DateDiffWeeks(today, *date));
    if (interval == "m") count = std::to_string(desktop::DateDiffMonths(today, *date));
  }
  f.CountdownLabel(c, 1).Caption(count);

  const std::string unit = common::Trim(store.Text(text::CountdownUnit(c)));
  f.CountdownLabel(c, 2).Caption(unit == "月" ? "个月！" : unit + "！");
}

void ArmMainWindow(App& app, const std::function<void()>& beforeShowing) {
  ui::MainWindow& f = app.MainWindow();
  f.Enabled(true);
  for (int c = 1; c <= 3; ++c) {
    const std::string on = app.Store().Flag(flag::CountdownOn(c));
    // Countdown 1 alone is tested trimmed.
    if ((c == 1 ? common::Trim(on) : on) == "1") {
      CountdownLine(app, c);
      f.CountdownTimer(c).Enabled(true);
    } else {
      for (int k = 0; k < 3; ++k) f.CountdownLabel(c, k).Visible(false);
      f.CountdownTimer(c).Enabled(false);
    }
  }
  for (int r = 1; r <= 3; ++r)
    f.TimeReminderTimer(r).Enabled(common::IsOne(app.Store().Flag(flag::TimeReminderOn(r))));
  if (beforeShowing) beforeShowing();
  if (app.Store().Flag(flag::StartInMiniMode) != "0") {
    app.MiniWindow().Show();
    f.Hide();
  } else {
    f.Show();
  }
}

void CourseReminderTest(App& app, bool atStartup, const std::function<void()>& beforeShowing) {
  if (common::IsOne(app.Store().Flag(flag::CourseReminderOn))) {
    app.CourseReminder().Show();
    app.MainWindow().Hide();
    if (atStartup) StopDueChecks(app);
  } else {
    ArmMainWindow(app, beforeShowing);
  }
}

void StartupRouting(App& app) {
  ui::Splash& splash = app.Splash();
  splash.MousePointer(forms::MousePointer::Hourglass);
  splash.ProgressLabel.Caption("正在启动应用程序,请稍候．．．");
  // The store is read for the run: a plain password of an older store is sealed before anything
  // checks it, and is written sealed at the next save.
  SealPlainPasswordItems(app);
  if (common::IsOne(app.Store().Flag(flag::PasswordSet))) {
    app.MainWindow().Hide();
    StopDueChecks(app);
    ShowAdminLogin(app);
  } else {
    CourseReminderTest(app, true);
  }
  splash.MenuTextsAndSkinsTimer.Enabled(false);
  splash.StartupRoutingTimer.Enabled(false);
  splash.Unload();
}

void MenuTextsAndSkins(App& app) {
  ui::Splash& splash = app.Splash();
  splash.MousePointer(forms::MousePointer::Hourglass);
  splash.ProgressLabel.Caption("正在加载设置，请稍候．．．");
  SetSkin(app, app.CourseReminder().SkinImage, app.Store().Text(text::CourseReminderPicture));
  const std::string skin = app.Store().Text(text::MenuSkinPicture);
  SetSkin(app, app.MainMenu().SkinImage, skin);
  SetSkin(app, app.PictureCollectionMenu().SkinImage, skin);
  SetSkin(app, app.FlowerMenu().SkinImage, skin);
  SetSkin(app, app.LandscapeMenu().SkinImage, skin);
  SetSkin(app, app.AnimalMenu().SkinImage, skin);
  SetSkin(app, app.LoveMenu().SkinImage, skin);
  SetSkin(app, app.PasswordMenu().SkinImage, skin);

  // A collection item is its name between one blank and "    >>", a picture item its name after
  // one blank; picture k of a collection is the name k items after the collection's.
  forms::ComboBox& names = app.HostWindow().MenuNameList;
  constexpr int kCollectionItem[] = {0, 11, 16, 25};
  const auto& collections = app.PictureCollectionMenu().Items();
  for (int k = 0; k < 4; ++k)
    collections[k]->Caption(" " + common::Trim(names.List(kCollectionItem[k])) + "    >>");
  const auto pictureItems = [&](const auto& items, int collection) {
    for (size_t k = 0; k < items.size(); ++k)
      items[k]->Caption(" " + common::Trim(names.List(collection + 1 + static_cast<int>(k))));
  };
  pictureItems(app.FlowerMenu().Items(), kCollectionItem[0]);
  pictureItems(app.LandscapeMenu().Items(), kCollectionItem[1]);
  pictureItems(app.AnimalMenu().Items(), kCollectionItem[2]);
  pictureItems(app.LoveMenu().Items(), kCollectionItem[3]);
  splash.MenuTextsAndSkinsTimer.Enabled(false);
  splash.StartupRoutingTimer.Enabled(true);
}

void RearmAlarms(App& app) {
  for (int c = 1; c <= 3; ++c) app.Store().SetFlag(flag::CountdownArmed(c), "1");
  for (int r = 1; r <= 3; ++r) app.Store().SetFlag(flag::TimeReminderArmed(r), "1");
}

}  // namespace orvenda
