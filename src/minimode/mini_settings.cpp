/*
 * Runs the mini settings window, which edits how the mini window looks and how it starts. Open
 * reads value.zor into the hidden colour lists, sets every control from the store and shows the
 * window on top. After that, each handler writes its choice to the store at once and, when the
 * mini window is loaded, applies it there live. The scroll bars edit the components of the object
 * chosen in ColourObjectList through those lists, and a timer keeps their enabled state in step
 * with the background and default-colour choices. Closing runs SaveForTheEnd, which writes
 * value.zor.
 */
#include "minimode/mini_settings.h"

#include <system_error>

#include "app/shell.h"
#include "common/text.h"
#include "desktop/pictures.h"
#include "minimode/mini_colours.h"
#include "minimode/mini_window.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// Bottom corners leave this gap: with a screen height of 11520 and a mini window 2000 high, Top
// becomes 11520 - 2000 - 360 = 9160.
constexpr Twips kBottomGap = 360;
// The closed and open folder pictures swap on the picture button as the pointer moves onto the
// button and then off it onto its ring.
constexpr const char* kClosedFolder = "\\cur&ico\\FOLDER02.ico";
constexpr const char* kOpenFolder = "\\cur&ico\\FOLDRS02.ico";
// The picture button's pointer: a 32 x 32 two-colour hand with a raised index finger whose tip is
// the hot spot at (10, 3).
constexpr const char* kPicturePointer = "\\cur&ico\\H_POINT.cur";
// Descriptions and patterns alternate, separated by bars: one entry for jpg files and one for gif
// files.
constexpr const char* kPictureFilter = "图片文件(*.jpg)|*.jpg|图片文件(*.Gif)|*.Gif";
}  // namespace

// The dialog's open function goes to the desktop's file dialog; the handlers are bound once, for
// the window's whole lifetime.
MiniSettings::MiniSettings(App& app) : Window(app, "Form18") {
  PictureDialog.open = [this](const std::string& title, const std::string& filter,
                              const std::string& initDir) {
    return desk().fileDialog().Open(title, filter, initDir);
  };
  BindHandlers();
}

void MiniSettings::Design() {
  DesignWindow({.caption = "",
                .width = fixedSize_.width,
                .height = fixedSize_.height,
                .borderStyle = BorderStyle::Sizable,
                .controlBox = true,
                .minButton = true,
                .maxButton = false,
                .showInTaskbar = true,
                .fixedSize = true,
                .icon = "\\icons\\Orvenda.ico"});
  // clang-format off
  Place(ColourFrame, {.left = 240, .top = 240, .width = 4095, .height = 2775, .caption = "字体与背景颜色"});
  Place(ObjectCaption, {.left = 240, .top = 360, .width = 975, .height = 255, .caption = "对象选择：", .container = &ColourFrame});
  Place(ColourObjectList, {.left = 1200, .top = 360, .width = 2655, .height = 300, .toolTip = "选择对象", .container = &ColourFrame});
  Place(ComponentsCaption, {.left = 240, .top = 840, .width = 1335, .height = 255, .caption = "三原色：", .container = &ColourFrame});
  Place(RgbLabel, {.left = 1200, .top = 840, .width = 2655, .height = 255, .caption = "RGB", .container = &ColourFrame});
  Place(RedLabel, {.left = 240, .top = 1200, .width = 975, .height = 255, .caption = "R：", .container = &ColourFrame});
  Place(GreenLabel, {.left = 240, .top = 1560, .width = 975, .height = 255, .caption = "G：", .container = &ColourFrame});
  Place(BlueLabel, {.left = 240, .top = 1920, .width = 975, .height = 255, .caption = "B：", .container = &ColourFrame});
  Place(RedScroll, {.left = 1200, .top = 1200, .width = 2655, .height = 255, .min = 0, .max = 255, .container = &ColourFrame});
  Place(GreenScroll, {.left = 1200, .top = 1560, .width = 2655, .height = 255, .min = 0, .max = 255, .container = &ColourFrame});
  Place(BlueScroll, {.left = 1200, .top = 1920, .width = 2655, .height = 255, .min = 0, .max = 255, .container = &ColourFrame});
  Place(ColourBackgroundOption, {.left = 240, .top = 2400, .width = 1575, .height = 255, .caption = "背景使用颜色", .toolTip = "背景使用颜色", .container = &ColourFrame});
  Place(PictureBackgroundOption, {.left = 1800, .top = 2400, .width = 1455, .height = 255, .caption = "背景使用图片", .toolTip = "背景使用图片", .container = &ColourFrame});
  // The ring spans 3240 to 4095 across and 2160 to 2775 down, enclosing the button at 3480 to 3855
  // and 2280 to 2655, so leaving the button crosses the ring and brings back the closed folder.
  Place(PictureButtonRing, {.left = 3240, .top = 2160, .width = 855, .height = 615, .backStyle = 0, .container = &ColourFrame});
  Place(PictureButton, {.left = 3480, .top = 2280, .width = 375, .height = 375, .toolTip = "打开图片文件", .mousePointer = MousePointer::Custom, .mouseIcon = kPicturePointer, .picture = kClosedFolder, .stretch = true, .container = &ColourFrame});
  Place(CornerFrame, {.left = 4440, .top = 240, .width = 3015, .height = 855, .caption = "窗口启动时位置"});
  Place(TopLeftOption, {.left = 240, .top = 240, .width = 855, .height = 255, .caption = "左上角", .toolTip = "启动时窗口在左上角", .container = &CornerFrame});
  Place(TopRightOption, {.left = 1680, .top = 240, .width = 855, .height = 255, .caption = "右上角", .toolTip = "启动时窗口在右上角", .container = &CornerFrame});
  Place(BottomLeftOption, {.left = 240, .top = 480, .width = 855, .height = 255, .caption = "左下角", .toolTip = "启动时窗口在左下角", .container = &CornerFrame});
  Place(BottomRightOption, {.left = 1680, .top = 480, .width = 855, .height = 255, .caption = "右下角", .toolTip = "启动时窗口在右下角", .container = &CornerFrame});
  Place(AlignmentFrame, {.left = 4440, .top = 1200, .width = 3015, .height = 615, .caption = "科目对齐方式"});
  Place(LeftAlignOption, {.left = 240, .top = 240, .width = 855, .height = 255, .caption = "左对齐", .toolTip = "科目左对齐", .container = &AlignmentFrame});
  Place(RightAlignOption, {.left = 1200, .top = 240, .width = 855, .height = 255, .caption = "右对齐", .toolTip = "科目右对齐", .container = &AlignmentFrame});
  Place(CentreAlignOption, {.left = 2160, .top = 240, .width = 735, .height = 255, .caption = "居中", .toolTip = "科目居中", .container = &AlignmentFrame});
  Place(OtherOptionsFrame, {.left = 4440, .top = 1920, .width = 3015, .height = 1095, .caption = "其他选项"});
  Place(StartInMiniModeCheck, {.left = 240, .top = 240, .width = 1575, .height = 255, .caption = "启动到迷你模式", .toolTip = "程序启动时直接启动到迷你模式", .container = &OtherOptionsFrame});
  Place(AlwaysOnTopCheck, {.left = 240, .top = 480, .width = 1815, .height = 255, .caption = "迷你窗口总在最前", .toolTip = "选中使迷你窗口总在最前", .container = &OtherOptionsFrame});
  Place(DefaultColoursCheck, {.left = 240, .top = 720, .width = 1575, .height = 255, .caption = "使用默认颜色值", .toolTip = "使用默认颜色值", .container = &OtherOptionsFrame});
  Place(TipLabel, {.left = 240, .top = 3240, .width = 3975, .height = 255, .caption = "小提示：您最好以背景颜色为基础来修改字体颜色"});
  Place(OkButton, {.left = 6360, .top = 3120, .width = 1095, .height = 375, .caption = "确定(&O)", .toolTip = "关闭迷你配置"});
  // clang-format on
  for (ComboBox* list : {&RedList, &GreenList, &BlueList, &ColourLineList})
    Place(*list, {.visible = false});
  Place(ScrollEnableTimer, {.enabled = true, .interval = 1000});
}

void MiniSettings::BindHandlers() {
  ColourObjectList.Click = [this] { ColourObjectList_Click(); };
  // The three scroll bars share one handler, each passing its own label, caption prefix and colour
  // list.
  RedScroll.Change = [this] { Component_Change(RedScroll, RedLabel, "R：", RedList); };
  GreenScroll.Change = [this] { Component_Change(GreenScroll, GreenLabel, "G：", GreenList); };
  BlueScroll.Change = [this] { Component_Change(BlueScroll, BlueLabel, "B：", BlueList); };
  DefaultColoursCheck.Click = [this] { DefaultColoursCheck_Click(); };
  ScrollEnableTimer.Tick = [this] { ScrollEnableTimer_Timer(); };
  OkButton.Click = [this] { OkButton_Click(); };
  StartInMiniModeCheck.Click = [this] { StartInMiniModeCheck_Click(); };
  AlwaysOnTopCheck.Click = [this] { AlwaysOnTopCheck_Click(); };
  PictureBackgroundOption.Click = [this] { PictureBackgroundOption_Click(); };
  ColourBackgroundOption.Click = [this] { ColourBackgroundOption_Click(); };
  PictureButton.Click = [this] { PictureButton_Click(); };
  PictureButton.MouseMove = [this](int, int, float, float) { PictureButton.Picture(openFolder_); };
  PictureButtonRing.MouseMove = [this](int, int, float, float) {
    PictureButton.Picture(closedFolder_);
  };
  // The stored codes, 0 for left, 1 for right and 2 for centre, are the ones Open reads back.
  CentreAlignOption.Click = [this] { Alignment_Click(Alignment::Center, "2"); };
  LeftAlignOption.Click = [this] { Alignment_Click(Alignment::Left, "0"); };
  RightAlignOption.Click = [this] { Alignment_Click(Alignment::Right, "1"); };
  // The corner names are passed exactly as stored; Corner_Click and Open compare against these
  // same strings.
  TopLeftOption.Click = [this] { Corner_Click("左上角"); };
  TopRightOption.Click = [this] { Corner_Click("右上角"); };
  BottomLeftOption.Click = [this] { Corner_Click("左下角"); };
  BottomRightOption.Click = [this] { Corner_Click("右下角"); };
}

void MiniSettings::Form_Initialize() {
  for (ComboBox* list : {&RedList, &GreenList, &BlueList, &ColourLineList}) list->Clear();
}

void MiniSettings::Form_Load() {
  closedFolder_ = DesignPicture(kClosedFolder);
  openFolder_ = DesignPicture(kOpenFolder);
  ShowRgb();
  TopMost(true);
}

// The window keeps its size unless it is minimised.
void MiniSettings::Form_Resize() { common::KeepFixedSize(*this, fixedSize_); }

// The cancel flag is left alone, so closing always goes ahead. SaveForTheEnd runs first, then the
// mini window's on-top timer is enabled again when that window is loaded, and the store is saved
// last.
void MiniSettings::Form_QueryUnload(int&, int) {
  App& a = app();
  SaveForTheEnd();
  TopMost(false);
  MiniWindow& mini = a.MiniWindow();
  if (mini.IsLoaded()) mini.OnTopTimer.Enabled(true);
  SaveStoreSoon(a);
}

// The window is marked closed before the write, so a failed write only loses the colour edits,
// which a message box reports. Always-on-top is stored as "1" only when the box is checked, which
// restores the flag Open cleared; an unchecked box leaves the stored flag as it is.
void MiniSettings::SaveForTheEnd() {
  App& a = app();
  a.Store().SetFlag(flag::MiniSettingsOpen, "0");
  try {
    WriteColourFile(a);
  } catch (const std::system_error&) {
    a.MsgBox("无法写入迷你模式的颜色文件value.zor，本次修改的颜色没有保存。", 48, kTitle);
  }
  if (AlwaysOnTopCheck.Value() == 1) a.Store().SetFlag(flag::MiniAlwaysOnTop, "1");
}

// Order matters here: the lists must be read from value.zor before the scroll bars take their
// values from them.
void MiniSettings::Open() {
  App& a = app();
  SettingsStore& store = a.Store();
  store.SetFlag(flag::MiniSettingsOpen, "1");
  Caption("Orvenda1.23--迷你模式--设置配置");
  ReadColourFile(a);
  PictureButton.Picture(closedFolder_);

  ColourObjectList.Clear();
  for (const char* name : kColourObjectNames) ColourObjectList.AddItem(name);
  // The background object is chosen first, so the scroll bars start on the back colour's
  // components.
  ColourObjectList.ListIndex(kBackgroundObject);
  RedScroll.Value(ComponentNumber(RedList.List(kBackgroundObject)));
  GreenScroll.Value(ComponentNumber(GreenList.List(kBackgroundObject)));
  BlueScroll.Value(ComponentNumber(BlueList.List(kBackgroundObject)));
  RedLabel.Caption("R：" + std::to_string(RedScroll.Value()));
  GreenLabel.Caption("G：" + std::to_string(GreenScroll.Value()));
  BlueLabel.Caption("B：" + std::to_string(BlueScroll.Value()));

  // The two options are set by hand, each the opposite of the other, and the picture button
  // follows the use-picture flag.
  const bool usePicture = store.Flag(flag::MiniUsePicture) == "1";
  if (usePicture) {
    PictureBackgroundOption.Value(true);
    ColourBackgroundOption.Value(false);
    PictureButton.Enabled(true);
  } else {
    ColourBackgroundOption.Value(true);
    PictureBackgroundOption.Value(false);
    PictureButton.Enabled(false);
  }

  // Default colours override the block above: the colour controls and the picture button go off
  // whatever the background choice. Otherwise the button follows the trimmed use-picture flag.
  if (store.Flag(flag::MiniDefaultColours) == "1") {
    SetColourControlsEnabled(false);
    PictureButton.Enabled(false);
    DefaultColoursCheck.Value(1);
  } else {
    SetColourControlsEnabled(true);
    PictureButton.Enabled(common::Trim(store.Flag(flag::MiniUsePicture)) == "1");
    DefaultColoursCheck.Value(0);
  }

  // At most one corner option is set; an empty or unknown stored corner leaves all four as they
  // were.
  const std::string corner = common::Trim(store.Text(text::MiniStartCorner));
  if (corner == "左上角") TopLeftOption.Value(true);
  if (corner == "右上角") TopRightOption.Value(true);
  if (corner == "左下角") BottomLeftOption.Value(true);
  if (corner == "右下角") BottomRightOption.Value(true);

  // Only "0" and "1" select left and right; any other text, including an empty one, selects
  // centre.
  const std::string alignment = store.Text(text::MiniSubjectAlignment);
  if (alignment == "0")
    LeftAlignOption.Value(true);
  else if (alignment == "1")
    RightAlignOption.Value(true);
  else
    CentreAlignOption.Value(true);

  // Start in mini mode shows as checked unless the flag is "0", so an empty flag counts as on;
  // always on top needs exactly "1".
  StartInMiniModeCheck.Value(common::Trim(store.Flag(flag::StartInMiniMode)) == "0" ? 0 : 1);
  AlwaysOnTopCheck.Value(common::Trim(store.Flag(flag::MiniAlwaysOnTop)) == "1" ? 1 : 0);
  // Held off while this window is open, so that the mini window never covers it.
  if (AlwaysOnTopCheck.Value() == 1) store.SetFlag(flag::MiniAlwaysOnTop, "0");

  Show();
  TopMost(true);
}

// ---------------------------------------------------------------- colours

void MiniSettings::ShowRgb() {
  // Example: values 10, 20 and 30 give "RGB( 10，20，30)", with full-width commas.
  RgbLabel.Caption("RGB( " + std::to_string(RedScroll.Value()) + "，" +
                   std::to_string(GreenScroll.Value()) + "，" + std::to_string(BlueScroll.Value()) +
                   ")");
}

// The picture button is not among these controls; callers set it separately, because it also
// depends on the background option.
void MiniSettings::SetColourControlsEnabled(bool on) {
  for (Control* c :
       std::initializer_list<Control*>{&RedScroll, &GreenScroll, &BlueScroll, &ColourObjectList,
                                       &PictureBackgroundOption, &ColourBackgroundOption})
    c->Enabled(on);
}

void MiniSettings::ColourObjectList_Click() {
  // Text that names no object returns early and leaves the scroll bars as they are; otherwise the
  // scroll bars take object k's components from the lists.
  const int k = ColourObjectOf(ColourObjectList.Text());
  if (k < 0) return;
  RedScroll.Value(ComponentNumber(RedList.List(k)));
  GreenScroll.Value(ComponentNumber(GreenList.List(k)));
  BlueScroll.Value(ComponentNumber(BlueList.List(k)));
}

void MiniSettings::Component_Change(HScrollBar& scroll, Label& label, const char* prefix,
                                    ComboBox& list) {
  // The caption and the RGB line update even when no object is chosen; only the list write and the
  // live colour need one.
  label.Caption(prefix + std::to_string(scroll.Value()));
  ShowRgb();
  const int k = ColourObjectOf(ColourObjectList.Text());
  if (k < 0) return;
  while (list.ListCount() <= k) list.AddItem("0");
  list.List(k, std::to_string(scroll.Value()));
  // The chosen object is recoloured on the mini window at once.
  ApplyObjectColour(app(), k);
}

void MiniSettings::DefaultColoursCheck_Click() {
  App& a = app();
  // When checked, the colour controls and picture button go off, the built-in colours are shown
  // and the flag is stored as "1". When unchecked, the controls come back on, the picture button
  // follows the picture option, the flag is stored as "0", and the list colours and stored picture
  // are applied again.
  if (DefaultColoursCheck.Value() == 1) {
    SetColourControlsEnabled(false);
    PictureButton.Enabled(false);
    ApplyDefaultColours(a);
    a.Store().SetFlag(flag::MiniDefaultColours, "1");
  } else {
    SetColourControlsEnabled(true);
    PictureButton.Enabled(PictureBackgroundOption.Value());
    a.Store().SetFlag(flag::MiniDefaultColours, "0");
    ApplyListColours(a);
  }
}

// The background colour cannot be edited while the picture background is chosen.
void MiniSettings::ScrollEnableTimer_Timer() {
  // Only the background object depends on the background choice: with the use-picture flag at "1",
  // its scroll bars go off. Default colours turn all three off, and any change shows within one
  // timer interval.
  bool on = true;
  if (common::Trim(ColourObjectList.Text()) == kColourObjectNames[kBackgroundObject])
    on = app().Store().Flag(flag::MiniUsePicture) != "1";
  if (DefaultColoursCheck.Value() == 1) on = false;
  for (HScrollBar* s : {&RedScroll, &GreenScroll, &BlueScroll}) s->Enabled(on);
}

void MiniSettings::OkButton_Click() {
  PlaySound(app(), "\\Start.wav");
  Unload();
}

// ---------------------------------------------------------------- options

void MiniSettings::StartInMiniModeCheck_Click() {
  app().Store().SetFlag(flag::StartInMiniMode, StartInMiniModeCheck.Value() == 1 ? "1" : "0");
}

void MiniSettings::AlwaysOnTopCheck_Click() {
  app().Store().SetFlag(flag::MiniAlwaysOnTop, AlwaysOnTopCheck.Value() == 1 ? "1" : "0");
}

void MiniSettings::PictureBackgroundOption_Click() {
  App& a = app();
  // The other option is cleared by hand, and the stored picture is put on the mini window only
  // while that window is loaded.
  ColourBackgroundOption.Value(false);
  a.Store().SetFlag(flag::MiniUsePicture, "1");
  PictureButton.Enabled(true);
  if (a.MiniWindow().IsLoaded()) ApplyStoredPicture(a);
}

void MiniSettings::ColourBackgroundOption_Click() {
  App& a = app();
  PictureBackgroundOption.Value(false);
  a.Store().SetFlag(flag::MiniUsePicture, "0");
  PictureButton.Enabled(false);
  if (a.MiniWindow().IsLoaded()) a.MiniWindow().BackgroundImage.Picture(nullptr);
}

// A cancelled dialog changes nothing; a file that is no picture is refused and the picture and
// its stored name stay as they were.
void MiniSettings::PictureButton_Click() {
  App& a = app();
  // The closed folder is shown again before the dialog opens, and the filter and the start folder
  // (the program folder) are set on every click.
  PictureButton.Picture(closedFolder_);
  PictureDialog.Filter(kPictureFilter);
  PictureDialog.InitDir(a.Path());
  if (!PictureDialog.ShowOpen()) return;
  const std::string chosen = PictureDialog.FileName();
  // The picture is loaded before anything is stored. The chosen name is stored even when the mini
  // window is not loaded, so ApplyStoredPicture can use it later.
  const PictureRef picture = app().LoadPicture(chosen);
  if (!picture) {
    a.MsgBox("您选择的文件不是可以打开的图片文件，背景图片没有改变。\n\r请选择JPG或GIF图片文件。",
             48, kTitle);
    return;
  }
  if (a.MiniWindow().IsLoaded()) a.MiniWindow().BackgroundImage.Picture(picture);
  a.Store().SetText(text::MiniBackgroundPicture, chosen);
}

void MiniSettings::Alignment_Click(Alignment alignment, const char* stored) {
  App& a = app();
  // The option for this alignment is kept and the other two are cleared. The period lines follow
  // only while the mini window is loaded, but the code is stored in every case.
  OptionButton* chosen = alignment == Alignment::Center ? &CentreAlignOption
                         : alignment == Alignment::Left ? &LeftAlignOption
                                                        : &RightAlignOption;
  for (OptionButton* o : {&CentreAlignOption, &LeftAlignOption, &RightAlignOption})
    if (o != chosen) o->Value(false);
  if (a.MiniWindow().IsLoaded())
    for (Label& l : a.MiniWindow().PeriodLines) l.Alignment(alignment);
  a.Store().SetText(text::MiniSubjectAlignment, stored);
}

void MiniSettings::Corner_Click(const char* corner) {
  App& a = app();
  // The corner is stored before the loaded check, so it is kept even when the mini window is not
  // loaded.
  a.Store().SetText(text::MiniStartCorner, corner);
  MiniWindow& mini = a.MiniWindow();
  if (!mini.IsLoaded()) return;
  const std::string c = corner;
  // Right corners put the window flush with the screen's right edge: a screen width of 15360 and a
  // mini width of 3000 give a Left of 12360, while left corners give 0.
  const bool right = c == "右上角" || c == "右下角";
  const bool bottom = c == "左下角" || c == "右下角";
  mini.Left(right ? desk().ScreenWidth() - mini.Width() : 0);
  mini.Top(bottom ? desk().ScreenHeight() - mini.Height() - kBottomGap : 0);
}

}  // namespace orvenda::ui
