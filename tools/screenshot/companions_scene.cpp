#include "companions_scene.h"

#include "forms/program.h"
#include "headless/driver.h"
#include "help/tindrel.h"
#include "menueditor/velmora.h"

namespace orvenda::screenshot {

namespace {

// What the companions look for at their start: a window with the main window's caption.
class MainWindowStandIn : public forms::Program {
 public:
  explicit MainWindowStandIn(desktop::Desktop& d) : Program("Orvenda", d), window_(*this) {
    // The "load" command loads the single window. The lambda captures this, so it relies on
    // window_ living as long as the program.
    Dispatch("load", [&] { window_.Load(); });
  }

 private:
  class Window : public forms::Form {
   public:
    explicit Window(forms::Program& p) : Form(p, "Form1") {}

   protected:
    void Design() override { DesignWindow({.caption = "Orvenda v1.23"}); }
  };
  Window window_;
};

template <class Companion>
struct Running {
  // Members are destroyed in reverse order of declaration, so app is torn down before the main
  // window it was started beside.
  std::unique_ptr<MainWindowStandIn> main;
  std::unique_ptr<Companion> app;
};

}  // namespace

Scene VelmoraScene(headless::VirtualDesktop& world, headless::Session& desk) {
  auto run = std::make_shared<Running<velmora::App>>();
  run->main =
      std::make_unique<MainWindowStandIn>(world.Attach("Orvenda", desk.ProgramFolderText()));
  run->app = std::make_unique<velmora::App>(desk);
  run->app->Start();
  headless::Driver drive(*run->app);
  // These selections are made before the shot is taken, so the picture shows the chosen entries.
  drive.Choose("Form1.Combo3", 3);
  drive.Choose("Form1.List1", 6);
  Scene scene;
  scene.keepAlive = run;
  // The window pointer stays valid only while keepAlive holds run.
  scene.shots.push_back({&run->app->MenuNameEditor(), "velmora.png"});
  return scene;
}

Scene TindrelScene(headless::VirtualDesktop& world, headless::Session& desk) {
  auto run = std::make_shared<Running<tindrel::App>>();
  run->main =
      std::make_unique<MainWindowStandIn>(world.Attach("Orvenda", desk.ProgramFolderText()));
  run->app = std::make_unique<tindrel::App>(desk);
  run->app->Start();
  headless::Driver drive(*run->app);
  drive.Click("Form1.Label33");  // the menu-settings topic, under the pointer
  Scene scene;
  scene.keepAlive = run;
  scene.shots.push_back({&run->app->HelpWindow(), "tindrel.png"});
  return scene;
}

}  // namespace orvenda::screenshot
