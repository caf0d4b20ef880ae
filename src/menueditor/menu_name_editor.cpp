#include "menueditor/menu_name_editor.h"

#include <algorithm>

#include "common/text.h"
#include "desktop/linelist.h"
#include "desktop/programfolder.h"
#include "menueditor/menu_names.h"
#include "menueditor/velmora_app.h"

namespace orvenda::velmora {

using namespace forms;

namespace {
constexpr const char* kNoMainProgram = "Orvenda配置程序必须运行在Orvenda环境下，请您先启动Orvenda";
constexpr const char* kRestartNeeded = "您必须重新启动Orvenda才能完成您对菜单的更改！";
constexpr const char* kEmptyCollectionName = "您不能将图片集合菜单项命名为空！";
constexpr const char* kEmptyPictureName = "您不能将菜单项命名为空！";
constexpr const char* kCannotRead = "无法读取菜单文件 menu.dll，Velmora 不能修改菜单名称。";
constexpr const char* kCannotWrite =
    "无法保存菜单文件 menu.dll，您的更改没有保存，原来的菜单名称保持不变。";
constexpr const char* kStartTitle = "Velmora";
constexpr const char* kSavedTitle = "Orvenda菜单配置";
constexpr const char* kEditTitle = "Orvenda菜单配置程序";
constexpr const char* kIconPicture = "\\icons\\Velmora.ico";

// The prompt above the picture-name box: which picture of which collection is being renamed.
std::string PromptFor(const PictureCollection& c, const std::string& pictureName) {
  return std::string(c.choice) + "-- " + pictureName + " 修改为：";
}

// The path line: the previewed picture's file as the file system names it.
std::string PathLine(const std::string& file) {
  return "图片路径：" + desktop::NativePath(file).string();
}
}  // namespace

MenuNameEditor::MenuNameEditor(App& app) : Form(app, "Form1"), app_(&app) {
  CollectionChoice.Click = [this] { CollectionChosen(); };
  PictureList.Click = [this] { PictureChosen(); };
  CollectionName.Click = [this] { CollectionNameClicked(); };
  PictureName.Click = [this] { PictureNameClicked(); };
  CollectionName.KeyPress = [this](int& k) { CollectionNameTyped(k); };
  PictureName.KeyPress = [this](int& k) { PictureNameTyped(k); };
  OkButton.Click = [this] { OkPressed(); };
  CancelButton.Click = [this] { CancelPressed(); };
}

desktop::Desktop& MenuNameEditor::desk() const { return app_->desk(); }

void MenuNameEditor::Design() {
  // Its client area's top-left corner at (4590, 3375) on the screen, inside the sizing border of
  // 60 twips and the title bar above it (450 twips with the border); not centred.
  DesignWindow({.caption = "Velmora",
                .left = 4530,
                .top = 2925,
                .width = fixedSize_.width,
                .height = fixedSize_.height,
                .borderStyle = BorderStyle::Sizable,
                .maxButton = false,
                .fixedSize = true,
                .startUpPosition = StartUpPosition::Manual,
                .icon = kIconPicture});
  Frame* in = &EditArea;
  // clang-format off
  Place(EditArea, {.left = 240, .top = 240, .width = 5055, .height = 2895, .caption = "", .tabIndex = 6});
  Place(CollectionChoice, {.left = 240, .top = 0, .width = 1695, .height = 300, .toolTip = "请选择要修改的图片集合", .tabIndex = 5, .container = in, .items = std::vector<std::string>{"图片集合1", "图片集合2", "图片集合3", "图片集合4"}});
  Place(CollectionNameCaption, {.left = 240, .top = 480, .width = 1335, .height = 255, .caption = "图片集合名称：", .container = in});
  Place(CollectionName, {.left = 1680, .top = 480, .width = 1455, .height = 270, .toolTip = "请您修改图片集合名称", .tabIndex = 2, .container = in});
  Place(PreviewCaption, {.left = 3360, .top = 480, .width = 975, .height = 255, .caption = "图片预览：", .container = in});
  Place(PictureNameCaption, {.left = 240, .top = 840, .width = 1455, .height = 255, .caption = "图片菜单项名称：", .container = in});
  Place(PictureList, {.left = 1680, .top = 840, .width = 1455, .height = 1470, .toolTip = "请您选择图片名称", .tabIndex = 3, .container = in});
  Place(Preview, {.left = 3360, .top = 840, .width = 1455, .height = 1455, .stretch = true, .container = in});
  Place(RenamePrompt, {.left = 240, .top = 1200, .width = 1335, .height = 615, .caption = "请您在此修改：", .wordWrap = true, .container = in});
  Place(PictureName, {.left = 240, .top = 1800, .width = 1335, .height = 270, .toolTip = "请输入新图片名称并回车", .tabIndex = 4, .container = in});
  Place(EnterHint, {.left = 240, .top = 2160, .width = 1455, .height = 255, .caption = "修改后回车即可", .container = in});
  Place(PicturePathLabel, {.left = 240, .top = 2400, .width = 4815, .height = 375, .caption = "图片路径：", .wordWrap = true, .container = in});
  Place(NamingNote, {.left = 240, .top = 3240, .width = 2535, .height = 375, .caption = "注意：  图片集合名称必须是两个字；并且图片名称在6字以内;", .wordWrap = true});
  Place(OkButton, {.left = 2880, .top = 3240, .width = 975, .height = 375, .caption = "确定(&O)", .toolTip = "确定您的修改", .tabIndex = 0});
  Place(CancelButton, {.left = 4320, .top = 3240, .width = 975, .height = 375, .caption = "取消(&C)", .toolTip = "取消您的修改", .tabIndex = 1});
  Place(MenuLines, {.visible = false, .tabStop = false});
  // clang-format on
}

// Without the main program nothing is read; the working copy is menu.dll as it is, line for
// line; the window opens on the first collection. A menu.dll that cannot be read, or is too
// large, ends the program with a message and is never written.
void MenuNameEditor::Form_Load() {
  common::RequireMainWindow(desk(), program(), kNoMainProgram, kStartTitle);
  try {
    for (std::string& line :
         desktop::ReadLineList(desktop::NativePath(program().FolderText() + "\\" + kMenuFile)))
      MenuLines.AddItem(std::move(line));
  } catch (const desktop::FileTooLarge&) {
    // No menu file of the programs is that large: it is left as it is, and without its names
    // there is nothing to edit.
    desktop::MsgBox(desk(), desktop::TooLargeMessage(kMenuFile, "Velmora"), desktop::vbExclamation,
                    kStartTitle);
    program().End();
  } catch (const std::exception&) {
    desktop::MsgBox(desk(), kCannotRead, desktop::vbInformation, kStartTitle);
    program().End();
  }
  CollectionChoice.ListIndex(0);
  // On a screen too small for the design position the window moves in until it is whole.
  const forms::Platform& screen = program().platform();
  Move(std::max<Twips>(0, std::min(Left(), screen.ScreenWidth() - Width())),
       std::max<Twips>(0, std::min(Top(), screen.ScreenHeight() - Height())));
}

void MenuNameEditor::Form_Resize() { common::KeepFixedSize(*this, fixedSize_); }

// ---------------------------------------------------------------- choosing

// A collection: its pictures listed (none chosen), its name and its first picture's name in the
// boxes, and its first picture previewed when the file is there and is a picture.
void MenuNameEditor::CollectionChosen() {
  PictureList.Clear();
  const PictureCollection* c = FindCollection(CollectionChoice.Text());
  if (!c) return;
  for (int j = 1; j <= c->pictures; ++j)
    PictureList.AddItem(common::Trim(MenuLines.List(c->nameLine + j)));
  CollectionName.Text(common::Trim(MenuLines.List(c->nameLine)));
  RenamePrompt.Caption(PromptFor(*c, PictureList.List(0)));
  const std::string first = program().FolderText() + PicturePath(*c, 1);
  if (desktop::FileExists(first))
    if (PictureRef picture = program().LoadPicture(first)) Preview.Picture(picture);
  PictureName.Text(common::Trim(PictureList.List(0)));
  PicturePathLabel.Caption(PathLine(first));
}

// A picture: previewed (a missing file or one that is no picture keeps the former preview), its
// name in the box and in the prompt, its file named.
void MenuNameEditor::PictureChosen() {
  const PictureCollection* c = FindCollection(CollectionChoice.Text());
  if (!c) return;
  const int i = PictureList.ListIndex();
  if (i < 0 || i >= c->pictures) return;
  const std::string file = program().FolderText() + PicturePath(*c, i + 1);
  if (PictureRef picture = program().LoadPicture(file)) Preview.Picture(picture);
  RenamePrompt.Caption(PromptFor(*c, PictureList.List(i)));
  PictureName.Text(PictureList.List(i));
  PicturePathLabel.Caption(PathLine(file));
}

// ---------------------------------------------------------------- renaming

// A click selects from the caret to the end of the name.
void MenuNameEditor::CollectionNameClicked() {
  CollectionName.SelLength(static_cast<int>(common::Len(CollectionName.Text())));
}

void MenuNameEditor::PictureNameClicked() {
  PictureName.SelLength(static_cast<int>(common::Len(PictureName.Text())));
}

// Enter stores the collection's name exactly as typed, blanks included. The key itself goes on
// to the box.
void MenuNameEditor::CollectionNameTyped(int& keyAscii) {
  if (keyAscii != vbKeyReturn) return;
  const std::string name = OneLine(CollectionName.Text());
  if (common::Trim(name).empty()) {
    desktop::MsgBox(desk(), kEmptyCollectionName, desktop::vbInformation, kEditTitle);
    return;
  }
  const PictureCollection* c = FindCollection(CollectionChoice.Text());
  if (!c) return;
  SetNameLine(MenuLines, c->nameLine, name);
}

// Enter stores the picture's name trimmed, then writes the collection's picture lines back from
// the list, all of them trimmed. Right after a collection is chosen no entry is chosen yet: the
// name then goes to the first picture, the one the prompt and the box show.
void MenuNameEditor::PictureNameTyped(int& keyAscii) {
  if (keyAscii != vbKeyReturn) return;
  const std::string name = OneLine(PictureName.Text());
  if (common::Trim(name).empty()) {
    desktop::MsgBox(desk(), kEmptyPictureName, desktop::vbInformation, kEditTitle);
    return;
  }
  const PictureCollection* c = FindCollection(CollectionChoice.Text());
  if (!c) return;
  const int chosen = PictureList.ListIndex();
  const int k = chosen < 0 ? 0 : chosen;
  if (k < c->pictures && k < PictureList.ListCount()) PictureList.List(k, common::Trim(name));
  for (int i = 0; i < c->pictures; ++i)
    SetNameLine(MenuLines, c->nameLine + 1 + i, common::Trim(PictureList.List(i)));
}

// ---------------------------------------------------------------- closing

// OK writes the working copy whole (a failed write leaves the former file and keeps the window
// open), tells the user to restart the main program, and closes.
void MenuNameEditor::OkPressed() {
  try {
    desktop::WriteLineList(desktop::NativePath(program().FolderText() + "\\" + kMenuFile),
                           MenuLines.Items());
  } catch (const std::exception&) {
    desktop::MsgBox(desk(), kCannotWrite, desktop::vbInformation, kSavedTitle);
    return;
  }
  desktop::MsgBox(desk(), kRestartNeeded, desktop::vbInformation, kSavedTitle);
  Unload();
}

void MenuNameEditor::CancelPressed() { Unload(); }

}  // namespace orvenda::velmora
