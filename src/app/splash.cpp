/*
 * The start-up window first ends the program if another instance holds the folder or a required
 * file is missing. It then loads the main window, reads the store and the menu names, and ends
 * with a message on any failure. After loading, the one-second timer runs MenuTextsAndSkins, which
 * switches itself off and enables the half-second timer. That timer runs StartupRouting, which
 * unloads the splash.
 */
#include "app/splash.h"

#include "app/host_window.h"
#include "app/startup.h"
#include "desktop/linelist.h"
#include "desktop/programfolder.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

// Each path starts with a backslash because it is appended to app().Path(). A single missing file
// in any group is enough to show the failure message.
const std::array<std::vector<std::string_view>, 7> kRequiredFileGroups = {{
    {"\\bg\\flower\\01.jpg", "\\bg\\flower\\02.jpg", "\\bg\\flower\\03.jpg", "\\bg\\flower\\04.jpg",
     "\\bg\\flower\\05.jpg", "\\bg\\flower\\06.jpg", "\\bg\\flower\\07.jpg", "\\bg\\flower\\08.jpg",
     "\\bg\\flower\\09.jpg", "\\bg\\flower\\10.jpg"},
    {"\\bg\\love\\01.jpg", "\\bg\\love\\02.jpg", "\\bg\\love\\03.jpg", "\\bg\\love\\04.jpg",
     "\\bg\\love\\05.jpg", "\\bg\\love\\06.jpg", "\\bg\\love\\07.jpg", "\\bg\\love\\08.jpg",
     "\\bg\\love\\09.jpg", "\\bg\\love\\10.jpg", "\\bg\\love\\11.jpg", "\\bg\\love\\12.jpg",
     "\\bg\\love\\13.jpg"},
    {"\\bg\\hill&water\\01.jpg", "\\bg\\hill&water\\02.jpg", "\\bg\\hill&water\\03.jpg",
     "\\bg\\hill&water\\04.jpg", "\\Velmora.exe", "\\menu.dll"},
    {"\\Tindrel.exe", "\\bg\\background\\01.jpg", "\\bg\\background\\02.jpg"},
    {"\\bg\\animal\\01.jpg", "\\bg\\animal\\02.jpg", "\\bg\\animal\\03.jpg", "\\bg\\animal\\04.jpg",
     "\\bg\\animal\\05.jpg", "\\bg\\animal\\06.jpg", "\\bg\\animal\\07.jpg",
     "\\bg\\animal\\08.jpg"},
    {"\\cur&ico\\CNFNOT.ico", "\\cur&ico\\FOLDER02.ico", "\\cur&ico\\FOLDRS02.ico",
     "\\cur&ico\\H_POINT.cur", "\\cur&ico\\MALET.cur", "\\cur&ico\\point.cur"},
    {"\\class1.dat", "\\class2.dat", "\\critical.bin", "\\12text.dll", "\\zordz1.dat",
     "\\zordz2.dat", "\\zorsz1.dat", "\\zorsz2.dat", "\\CAMERA.wav", "\\Start.wav", "\\value.zor",
     "\\timein.wav"},
}};

namespace {
// The same message covers a missing required file and a read failure during load.
const char* const kFailure =
    "应用程序--Orvenda在初始化过程中遇到问题，初始化失败！\n\r"
    "可能是程序组件被移除或被更改\n\r"
    "请您及时与程序供应商联系以获得帮助！";
}  // namespace

// The constructor only binds the ticks to the start-up routines; Design decides which timer starts
// enabled.
Splash::Splash(App& app) : Window(app, "frmSplash") {
  MenuTextsAndSkinsTimer.Tick = [this] { MenuTextsAndSkins(this->app()); };
  StartupRoutingTimer.Tick = [this] { StartupRouting(this->app()); };
}

void Splash::Design() {
  DesignWindow({.caption = "",
                .width = 6930,
                .height = 4140,
                .borderStyle = BorderStyle::FixedDialog,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = true,
                .startUpPosition = StartUpPosition::CenterScreen,
                .backColor = 0xFFFFFF});
  // clang-format off
  Place(SplashPicture, {.left = 0, .top = 0, .width = 6930, .height = 4140, .picture = "\\bg\\background\\01.jpg", .stretch = true});
  Place(ProductNameLabel, {.left = 480, .top = 600, .width = 5000, .height = 900, .caption = "Orvenda", .foreColor = 0x800000, .backStyle = 0, .fontName = "黑体", .fontSize = 36, .fontBold = true});
  Place(VersionLabel, {.left = 3600, .top = 1560, .width = 2800, .height = 400, .caption = "v1.23(Kaldor)", .foreColor = 0x404040, .backStyle = 0, .fontSize = 14.25});
  Place(SupportedSystemsLabel, {.left = 480, .top = 3240, .width = 4500, .height = 300, .caption = "Windows9X/2000/Me/XP/2003", .foreColor = 0x808080, .backStyle = 0});
  Place(ProgressLabel, {.left = 480, .top = 2640, .width = 5800, .height = 300, .caption = "", .foreColor = 0x000000, .backStyle = 0, .fontSize = 10.5});
  Place(MenuTextsAndSkinsTimer, {.enabled = true, .interval = 1000});
  // It starts disabled and MenuTextsAndSkins enables it, so routing never runs before the skins
  // and menu captions are set.
  Place(StartupRoutingTimer, {.enabled = false, .interval = 500});
  // clang-format on
}

// Only one instance of the program may run on its folder. When that cannot be made sure, the
// person learns what went wrong instead.
void Splash::Form_Initialize() {
  desktop::SingleInstance& instance = desk().instance();
  if (instance.PreviousInstanceRunning()) {
    const std::string error = instance.Error();
    // An empty error means another instance was detected; a non-empty one means the check itself
    // failed, and its text follows the message.
    app().MsgBox(error.empty()
                     ? "您已经启动了该程序！"
                     : "无法确认没有另一个Orvenda正在使用本程序文件夹，程序没有启动。\n\r" + error,
                 16, "Orvenda");
    app().End();
  }
}

void Splash::CheckRequiredFiles() {
  const std::string folder = app().Path();
  for (const auto& group : kRequiredFileGroups) {
    // Every name in the group is still tested after one is found missing.
    bool missing = false;
    for (std::string_view name : group)
      if (!desktop::FileExists(folder + std::string(name))) missing = true;
    if (missing) {
      app().MsgBox(kFailure, 64, kTitle);
      app().End();
    }
  }
}

void Splash::Form_Load() {
  ProgressLabel.Caption("正在初始化，请稍侯．．．");
  // It is stopped here so its tick cannot run while the store is half read, and it is enabled
  // again at the end.
  MenuTextsAndSkinsTimer.Enabled(false);
  CheckRequiredFiles();
  App& a = app();
  try {
    a.MainWindow().Load();  // its creation reads the store and renders the grid
    // Clearing after the main window's load means the reads below start from an empty store and an
    // empty menu list.
    a.Store().Clear();
    a.HostWindow().MenuNameList.Clear();
    a.Store().ReadFiles();
    a.Store().ReadFolderFile("menu.dll", a.HostWindow().MenuNameList);
  } catch (const desktop::FileWriteError& e) {
    // The store cannot be written where it lies: the person learns which folder and why.
    a.MsgBox(FolderNotWritableMessage(a.Path(), e), 64, kTitle);
    a.End();
  } catch (const std::exception&) {
    // A file that vanished or became unreadable since the check ends the start as a missing
    // one does; a file too large was refused and the start goes on without it.
    a.MsgBox(kFailure, 64, kTitle);
    a.End();
  }
  MousePointer(MousePointer::Hourglass);
  MenuTextsAndSkinsTimer.Enabled(true);
}

}  // namespace orvenda::ui
