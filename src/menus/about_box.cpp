/*
 * Shows the about box. Design lays out fixed captions, then Form_Load replaces the disk, memory
 * and contact lines with the store's texts. Hovering anywhere shows a status hint: the frame and
 * the form share one area hint, and the close button has its own. Closing plays a sound before the
 * window unloads.
 */
#include "menus/about_box.h"

#include "app/shell.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The form and the frame both show this hint, so it stays the same wherever the pointer is, except
// over the close button.
constexpr const char* kAreaHint = "^_^您处在 有关Orvenda说明 区";
constexpr const char* kIconPicture = "\\icons\\Orvenda.ico";
}  // namespace

AboutBox::AboutBox(App& app) : Window(app, "Form9") {
  CloseButton.Click = [this] { ClosePressed(); };
  // Over the button the hint names what a click does; moving back onto the frame or the form puts
  // the area hint back.
  CloseButton.MouseMove = [this](int, int, float, float) {
    StatusHint(this->app(), "^_^单击关闭本窗口");
  };
  ContentFrame.MouseMove = [this](int, int, float, float) { StatusHint(this->app(), kAreaHint); };
}

void AboutBox::Design() {
  DesignWindow({.caption = "关于Orvenda",
                .clientWidth = 6735,
                .clientHeight = 4815,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = true,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  // clang-format off
  Place(ContentFrame, {.left = 240, .top = 120, .width = 6255, .height = 4095, .caption = "    ", .borderStyle = 1, .appearance = Appearance::ThreeD, .autoSize = false, .mousePointer = MousePointer::IBeam});
  // The icon is stretched into a 615 by 615 square.
  Place(ProgramIcon, {.left = 600, .top = 600, .width = 615, .height = 615, .picture = kIconPicture, .stretch = true});
  Place(TitleLine, {.left = 1440, .top = 240, .width = 1260, .height = 300, .caption = "关于Orvenda", .foreColor = 0x8000, .autoSize = false});
  Place(NameLine, {.left = 1440, .top = 600, .width = 4575, .height = 255, .caption = "中文名称：Orvenda    版本 v1.23(Kaldor)", .autoSize = false});
  Place(PlatformLine, {.left = 1440, .top = 960, .width = 2175, .height = 255, .caption = "运行平台：Windows", .autoSize = false});
  // The designed memory, disk and contact captions show only until Form_Load overwrites them with
  // the store's texts.
  Place(MemoryLine, {.left = 1440, .top = 1320, .width = 3015, .height = 255, .caption = "运行占用最大物理内存： 4239.36KB", .autoSize = false});
  Place(DiskSpaceLine, {.left = 1440, .top = 1680, .width = 2895, .height = 255, .caption = "安装需硬盘空间：17.1MB", .autoSize = false});
  Place(GreetingLine, {.left = 1440, .top = 2040, .width = 4575, .height = 255, .caption = "欢迎您提出宝贵的意见和建议：", .autoSize = false});
  Place(EmailCaption, {.left = 1560, .top = 2400, .width = 735, .height = 255, .caption = "E-Mail:", .foreColor = 0xFF00FF, .autoSize = false, .mousePointer = MousePointer::IBeam});
  Place(ContactAddress, {.left = 2640, .top = 2400, .width = 2415, .height = 255, .caption = "orvenda@example.org", .foreColor = 0xFF0000, .autoSize = false, .mousePointer = MousePointer::IBeam});
  // A horizontal rule at y 2880 divides the contact lines above it from the maker's lines below
  // it.
  Place(Separator, {.x1 = 600, .y1 = 2880, .x2 = 6120, .y2 = 2880});
  Place(MakerLine, {.left = 600, .top = 3120, .width = 5535, .height = 255, .caption = "Orvenda 是为学生编写的课程表程序，可以自由使用和传播。", .autoSize = false});
  Place(ThanksLine, {.left = 600, .top = 3480, .width = 5535, .height = 255, .caption = "感谢所有使用本程序并提出建议的同学。", .autoSize = false});
  Place(EditionLine, {.left = 240, .top = 4380, .width = 3000, .height = 255, .caption = "Orvenda v1.23(Kaldor)", .autoSize = false});
  // As the default button, it is also pressed by Enter.
  Place(CloseButton, {.left = 5160, .top = 4320, .width = 1215, .height = 375, .caption = "关闭(&Q)", .toolTip = "关闭本窗口", .isDefault = true});
  // clang-format on
}

// The three store lines are shown exactly as stored; a short store leaves them empty.
void AboutBox::Form_Load() {
  SettingsStore& store = app().Store();
  DiskSpaceLine.Caption(store.Text(text::AboutDiskSpaceLine));
  MemoryLine.Caption(store.Text(text::AboutMemoryLine));
  ContactAddress.Caption(store.Text(text::AboutContactAddress));
}

void AboutBox::Form_MouseMove(int, int, float, float) { StatusHint(app(), kAreaHint); }

// The sound is started before Unload, while the window is still loaded.
void AboutBox::ClosePressed() {
  PlaySound(app(), "\\Start.wav");
  Unload();
}

}  // namespace orvenda::ui
