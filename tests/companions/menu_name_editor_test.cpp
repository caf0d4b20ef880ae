// Velmora: the working copy of menu.dll, the collection and picture choices, the renames and the
// ways of closing.
#include "companion_fixture.h"
#include "support/large_pictures.h"

namespace orvenda::test {
namespace {

// Fixture whose helpers reach the editor through velmora and the driver that Open creates, so
// every helper except PathOf needs Open to have run first; tests that build their own App use a
// local Driver instead.
class MenuNameEditorTest : public CompanionTest {
 protected:
  // Starts Velmora beside the main program with menu.dll holding these lines.
  velmora::MenuNameEditor& Open(const std::optional<std::vector<std::string>>& lines = {}) {
    // Lines are written before the program starts because menu.dll is read at start; with no lines
    // given, whatever menu.dll the fixture already holds is read.
    if (lines) WriteMenuLines(*lines);
    // Order matters: main program first, then Velmora, then the driver, which binds to the Velmora
    // now running.
    StartMainProgram();
    StartVelmora();
    // Each Open replaces the driver, so a driver never outlives the Velmora it was built for.
    drive = std::make_unique<headless::Driver>(*velmora);
    return Editor();
  }
  velmora::MenuNameEditor& Editor() { return velmora->MenuNameEditor(); }
  // Peeks at the picture list's items without choosing any, so no choice event fires.
  std::vector<std::string> ListEntries() { return Editor().PictureList.PeekItems(); }
  // Reads line k of the editor's working copy, not the file; the fixture's MenuLines() with no
  // argument reads the file itself.
  std::string Line(int k) { return Editor().MenuLines.List(k); }
  // A picture's file as the file system names it: the path line shows it so, one separator.
  std::string PathOf(const std::string& picture) { return folder.File(picture).string(); }
  // OK, answering the restart message.
  void PressOk() {
    // The answer is queued before the click so the restart message that OK raises is met with OK;
    // the text given is the opening of the full message that the Alt+O test checks.
    world.AnswerBox(desktop::vbOK, "您必须重新启动Orvenda");
    drive->Click("Form1.Command1");
  }
  // Set only by Open; it stays null in tests that start their own App.
  std::unique_ptr<headless::Driver> drive;
};

// Opening shows the first collection's first picture in the boxes, the prompt, the path and the
// preview, yet leaves the list with no entry chosen.
TEST_F(MenuNameEditorTest, OpensOnTheFirstCollectionWithNoPictureChosenAndTheFocusOnOk) {
  auto names = DesignNames();
  names[0] = " 花香 ";
  // Two leading blanks: had they been kept, the prompt would read "--   百合" instead of "-- 百合".
  names[1] = "  百合 ";
  velmora::MenuNameEditor& e = Open(names);
  EXPECT_EQ(e.CollectionChoice.Text(), "图片集合1");
  EXPECT_EQ(ListEntries(),
            std::vector<std::string>({"百合", "蒲公英", "一枝花", "绿色的回忆", "天蓝色的回忆",
                                      "浅蓝色的回忆", "玫瑰1", "玫瑰2", "玫瑰3", "春色僚人"}));
  // No entry chosen, yet the boxes and the preview below already show entry 0.
  EXPECT_EQ(e.PictureList.ListIndex(), -1);
  EXPECT_EQ(e.CollectionName.Text(), "花香");
  EXPECT_EQ(e.PictureName.Text(), "百合");
  EXPECT_EQ(e.RenamePrompt.Caption(), "图片集合1-- 百合 修改为：");
  EXPECT_EQ(e.PicturePathLabel.Caption(), "图片路径：" + PathOf("\\bg\\flower\\01.jpg"));
  // The design paths are written with backslashes; the label must hold none, so its separators
  // come from the file system as PathOf gives them.
  EXPECT_EQ(e.PicturePathLabel.Caption().find('\\'), std::string::npos);
  ASSERT_TRUE(e.Preview.Picture());
  EXPECT_EQ(e.Preview.Picture()->Now().path, folder.File("\\bg\\flower\\01.jpg").string());
  // The focus on OK is what lets a bare Enter at start confirm, as the short-file test relies on.
  EXPECT_EQ(e.Focused(), &e.OkButton);
  EXPECT_EQ(e.Caption(), "Velmora");
}

struct CollectionCase {
  int entry;
  int nameLine;
  int pictures;
  const char* firstPicture;
};

TEST_F(MenuNameEditorTest, EachCollectionListsItsOwnLinesTrimmed) {
  auto names = DesignNames();
  // Every line, names of collections included, gets blanks on both sides; expectations use the
  // unpadded names, so trimming applies to both kinds.
  for (std::string& n : names) n = " " + n + "  ";
  velmora::MenuNameEditor& e = Open(names);
  const CollectionCase cases[] = {{0, 0, 10, "\\bg\\flower\\01.jpg"},
                                  {1, 11, 4, "\\bg\\hill&water\\01.jpg"},
                                  {2, 16, 8, "\\bg\\animal\\01.jpg"},
                                  {3, 25, 13, "\\bg\\love\\01.jpg"}};
  for (const CollectionCase& c : cases) {
    SCOPED_TRACE(c.entry);
    drive->Choose("Form1.Combo3", c.entry);
    std::vector<std::string> expected;
    for (int j = 1; j <= c.pictures; ++j) expected.push_back(DesignNames()[c.nameLine + j]);
    EXPECT_EQ(ListEntries(), expected);
    EXPECT_EQ(e.PictureList.ListIndex(), -1);
    EXPECT_EQ(e.CollectionName.Text(), DesignNames()[c.nameLine]);
    // With no entry chosen, the name box still shows entry 0.
    EXPECT_EQ(e.PictureName.Text(), expected[0]);
    EXPECT_EQ(e.RenamePrompt.Caption(),
              "图片集合" + std::to_string(c.entry + 1) + "-- " + expected[0] + " 修改为：");
    EXPECT_EQ(e.PicturePathLabel.Caption(), "图片路径：" + PathOf(c.firstPicture));
    ASSERT_TRUE(e.Preview.Picture());
    EXPECT_EQ(e.Preview.Picture()->Now().path, folder.File(c.firstPicture).string());
  }
}

TEST_F(MenuNameEditorTest, APictureChoicePreviewsAndNamesThatPictureFile) {
  struct PictureCase {
    int collection, entry;
    const char* file;
    const char* name;
  };
  // Collections are visited out of order, so each choice must reload from the collection chosen;
  // entry k shows file k+1, e.g. entry 4 is 05.jpg.
  const PictureCase cases[] = {{1, 0, "\\bg\\hill&water\\01.jpg", "冬日"},
                               {3, 4, "\\bg\\love\\05.jpg", "淑女图2"},
                               {2, 7, "\\bg\\animal\\08.jpg", "雄鹰展翅图"},
                               {0, 9, "\\bg\\flower\\10.jpg", "春色僚人"}};
  velmora::MenuNameEditor& e = Open();
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.file);
    // The collection is chosen first because List1 only holds the pictures of the current
    // collection.
    drive->Choose("Form1.Combo3", c.collection);
    drive->Choose("Form1.List1", c.entry);
    ASSERT_TRUE(e.Preview.Picture());
    EXPECT_EQ(e.Preview.Picture()->Now().path, folder.File(c.file).string());
    EXPECT_EQ(e.PicturePathLabel.Caption(), "图片路径：" + PathOf(c.file));
    EXPECT_EQ(e.PictureName.Text(), c.name);
    EXPECT_EQ(e.RenamePrompt.Caption(),
              "图片集合" + std::to_string(c.collection + 1) + "-- " + c.name + " 修改为：");
  }
}

// A picture that does not load (gone, no picture, or too large to decode) keeps the former
// preview, and its file is still named.
TEST_F(MenuNameEditorTest, APictureThatDoesNotLoadKeepsTheFormerPreviewAndStillNamesTheFile) {
  // Collection 2's first picture is removed, so merely choosing that collection cannot preview it.
  std::filesystem::remove(folder.File("\\bg\\animal\\01.jpg"));
  std::filesystem::remove(folder.File("\\bg\\love\\03.jpg"));
  std::ofstream(folder.File("\\bg\\love\\04.jpg"), std::ios::binary) << "no picture";
  std::ofstream(folder.File("\\bg\\love\\05.jpg"), std::ios::binary)
      << ProgressiveJpegHead(8000, 6000);
  std::ofstream(folder.File("\\bg\\love\\06.jpg"), std::ios::binary) << BlackPng(20000, 20000);
  velmora::MenuNameEditor& e = Open();
  // The flower picture loaded at opening, kept to show that later failures leave this same picture
  // in place.
  const forms::PictureRef flower = e.Preview.Picture();
  drive->Choose("Form1.Combo3", 2);
  // The preview is still the flower picture although the path label now names the animal file.
  EXPECT_EQ(e.Preview.Picture(), flower);
  EXPECT_EQ(e.PicturePathLabel.Caption(), "图片路径：" + PathOf("\\bg\\animal\\01.jpg"));
  // A missing file does not drop its entry: all 8 names are still listed.
  EXPECT_EQ(ListEntries().size(), 8u);
  drive->Choose("Form1.Combo3", 3);
  // Entry 2 is love\03.jpg, which was removed; the preview stays on love\01.jpg, loaded when
  // collection 3 was chosen.
  drive->Choose("Form1.List1", 2);
  EXPECT_EQ(e.Preview.Picture()->Now().path, folder.File("\\bg\\love\\01.jpg").string());
  EXPECT_EQ(e.PicturePathLabel.Caption(), "图片路径：" + PathOf("\\bg\\love\\03.jpg"));
  EXPECT_EQ(e.PictureName.Text(), "等待你");
  const struct {
    int entry;
    const char* file;
  } refused[] = {{3, "\\bg\\love\\04.jpg"}, {4, "\\bg\\love\\05.jpg"}, {5, "\\bg\\love\\06.jpg"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.file);
    drive->Choose("Form1.List1", c.entry);
    // Each refused file leaves the last picture that did load.
    EXPECT_EQ(e.Preview.Picture()->Now().path, folder.File("\\bg\\love\\01.jpg").string());
    EXPECT_EQ(e.PicturePathLabel.Caption(), "图片路径：" + PathOf(c.file));
  }
}

// ---------------------------------------------------------------- renaming

struct RenameCase {
  // Used as the instance's name by PrintTo and the name generator.
  const char* name;
  int collection;              // entry of the collection list
  std::optional<int> picture;  // entry of the picture list chosen, if any
  const char* box;             // "Text1" or "Text2"
  const char* typed;
  std::vector<std::pair<int, std::string>> changed;  // lines of the working copy
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }

class Renaming : public MenuNameEditorTest, public ::testing::WithParamInterface<RenameCase> {};

const RenameCase kRenameCases[] = {
    {"CollectionKeepsItsBlanks", 3, {}, "Text1", " ab ", {{25, " ab "}}},
    {"LongCollectionName", 0, {}, "Text1", "五个字名称", {{0, "五个字名称"}}},
    {"PictureIsTrimmed", 1, 2, "Text2", " ab ", {{14, "ab"}}},
    {"LongPictureName", 2, 7, "Text2", "一二三四五六七八九十", {{24, "一二三四五六七八九十"}}},
    {"NoPictureChosenRenamesTheOneThePromptShows", 1, {}, "Text2", "新名字", {{12, "新名字"}}},
};

TEST_P(Renaming, EnterStoresTheNameInItsLineAndNothingElse) {
  const RenameCase& c = GetParam();
  auto names = DesignNames();
  names[26] = " 好想你 ";  // the love collection's first picture, with blanks of its own
  velmora::MenuNameEditor& e = Open(names);
  drive->Choose("Form1.Combo3", c.collection);
  if (c.picture) drive->Choose("Form1.List1", *c.picture);
  forms::TextBox& box = c.box == std::string("Text1") ? e.CollectionName : e.PictureName;
  // The box is cleared inside the program's dispatch so that the typed text does not join what the
  // box held; the closing "\r" is the Enter that stores.
  velmora->Dispatch("clear", [&] { box.Text(""); });
  drive->Type(std::string("Form1.") + c.box, std::string(c.typed) + "\r");
  auto expected = names;
  for (const auto& [line, text] : c.changed) expected[line] = text;
  // A picture rename writes its collection's picture lines back trimmed.
  if (c.box == std::string("Text2")) {
    const auto* coll = &velmora::kCollections[c.collection];
    for (int j = 1; j <= coll->pictures; ++j) {
      const int line = coll->nameLine + j;
      expected[line] = common::Trim(expected[line]);
    }
  }
  // The working copy changes at Enter; the file is only compared after OK.
  EXPECT_EQ(e.MenuLines.PeekItems(), expected);
  // A valid rename raises no message box.
  EXPECT_TRUE(world.boxes.empty());
  PressOk();
  EXPECT_EQ(MenuLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Renaming, ::testing::ValuesIn(kRenameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuNameEditorTest, APictureRenameChangesTheListButNotThePromptUntilTheNextChoice) {
  velmora::MenuNameEditor& e = Open();
  drive->Choose("Form1.Combo3", 2);
  drive->Choose("Form1.List1", 3);
  velmora->Dispatch("clear", [&] { e.PictureName.Text(""); });
  drive->Type("Form1.Text2", "凤凰\r");
  EXPECT_EQ(ListEntries()[3], "凤凰");
  EXPECT_EQ(e.PictureList.ListIndex(), 3);
  EXPECT_EQ(e.RenamePrompt.Caption(), "图片集合3-- 凤凰图 修改为：");
  drive->Choose("Form1.List1", 3);
  EXPECT_EQ(e.RenamePrompt.Caption(), "图片集合3-- 凤凰 修改为：");
  // Renamed names survive choosing another collection and back.
  velmora->Dispatch("clear", [&] { e.CollectionName.Text(""); });
  drive->Type("Form1.Text1", "飞禽\r");
  // Leaving the collection and coming back rebuilds the boxes and the list from the working copy,
  // so the renames must show there.
  drive->Choose("Form1.Combo3", 0);
  drive->Choose("Form1.Combo3", 2);
  EXPECT_EQ(e.CollectionName.Text(), "飞禽");
  EXPECT_EQ(ListEntries()[3], "凤凰");
}

TEST_F(MenuNameEditorTest, EmptyNamesAreRefusedAndNothingIsStored) {
  struct EmptyCase {
    const char* box;
    const char* message;
  };
  const EmptyCase cases[] = {{"Form1.Text1", "您不能将图片集合菜单项命名为空！"},
                             {"Form1.Text2", "您不能将菜单项命名为空！"}};
  velmora::MenuNameEditor& e = Open();
  // An entry is chosen so that the Text2 case has a definite picture to refuse renaming.
  drive->Choose("Form1.List1", 1);
  const auto before = e.MenuLines.PeekItems();
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.box);
    auto& box = dynamic_cast<forms::TextBox&>(drive->ControlNamed(c.box));
    velmora->Dispatch("clear", [&] { box.Text(""); });
    world.AnswerBox(desktop::vbOK, c.message);
    // Three blanks are refused even for a collection name, whose blanks are otherwise kept, so the
    // empty check sees the name trimmed.
    drive->Type(c.box, "   \r");
    ASSERT_FALSE(world.boxes.empty());
    EXPECT_EQ(world.boxes.back().title, "Orvenda菜单配置程序");
    EXPECT_EQ(world.boxes.back().style, 64);
    // The refused box is left as typed, blanks and all.
    EXPECT_EQ(box.Text(), "   ");
    EXPECT_EQ(e.MenuLines.PeekItems(), before);
  }
}

TEST_F(MenuNameEditorTest, OnlyEnterStoresAndANameNeverBecomesTwoLines) {
  velmora::MenuNameEditor& e = Open();
  const auto before = e.MenuLines.PeekItems();
  // Typing without "\r" changes nothing in the working copy.
  drive->Type("Form1.Text1", "新");
  drive->Type("Form1.Text2", "名");
  EXPECT_EQ(e.MenuLines.PeekItems(), before);
  drive->Choose("Form1.List1", 4);
  velmora->Dispatch("paste", [&] { e.PictureName.Text("蓝色\r\n回忆"); });
  drive->Type("Form1.Text2", "\r");
  velmora->Dispatch("paste", [&] { e.CollectionName.Text("花\n朵"); });
  drive->Type("Form1.Text1", "\r");
  // Line ends are dropped outright, not turned into blanks.
  EXPECT_EQ(Line(5), "蓝色回忆");
  EXPECT_EQ(Line(0), "花朵");
  PressOk();
  // Still 39 lines: the breaks inside the names added no lines.
  EXPECT_EQ(MenuLines().size(), 39u);
  EXPECT_EQ(MenuLines()[5], "蓝色回忆");
}

// The selection runs from the caret to the end in characters: caret 2 of "春夏秋冬" selects "秋冬",
// caret 0 selects all four.
TEST_F(MenuNameEditorTest, AClickSelectsFromTheCaretToTheEnd) {
  velmora::MenuNameEditor& e = Open();
  velmora->Dispatch("name", [&] { e.CollectionName.Text("春夏秋冬"); });
  velmora->Dispatch("caret", [&] { e.CollectionName.SelStart(2); });
  drive->Click("Form1.Text1");
  EXPECT_EQ(e.CollectionName.SelText(), "秋冬");
  velmora->Dispatch("caret", [&] { e.CollectionName.SelStart(0); });
  drive->Click("Form1.Text1");
  EXPECT_EQ(e.CollectionName.SelText(), "春夏秋冬");
}

// ---------------------------------------------------------------- the file

// Lines no rename touches are written back byte for byte, whatever they hold; every line ends
// with CR LF afterwards.
TEST_F(MenuNameEditorTest, OkWritesTheWorkingCopyAndLeavesUntouchedLinesByteForByte) {
  std::string bytes;
  // 41 lines, two more than the menu uses, so lines past the collections must also come back.
  std::vector<std::string> raw(41);
  for (int k = 0; k < 41; ++k) raw[k] = "line" + std::to_string(k);
  raw[0] = " \xBB\xA8\xCF\xE3 ";  // 花香 in GBK, with blanks
  raw[16] = "\x80\xFF odd";       // bytes that are no GBK character
  raw[25] = "\xB0";               // a lead byte alone
  raw[40] = "\xD0\xC2";           // the last line, without a line end
  // Every line but the last gets CR LF.
  for (int k = 0; k < 41; ++k) bytes += raw[k] + (k < 40 ? "\r\n" : "");
  WriteMenuBytes(bytes);
  Open();
  drive->Choose("Form1.Combo3", 1);
  drive->Choose("Form1.List1", 1);
  velmora->Dispatch("clear", [&] { Editor().PictureName.Text(""); });
  drive->Type("Form1.Text2", "瀑布\r");
  PressOk();
  const std::string written = MenuBytes();
  // The file must end with CR LF although the input's last line did not.
  ASSERT_TRUE(written.ends_with("\r\n"));
  std::vector<std::string> lines;
  // Splits on CR LF; the check above ensures no trailing piece without a line end is lost, and a
  // count of 41 also rules out extra empty lines.
  for (size_t at = 0, end; (end = written.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(written.substr(at, end - at));
  ASSERT_EQ(lines.size(), 41u);
  for (int k = 0; k < 41; ++k) {
    if (k != 13) {
      EXPECT_EQ(lines[k], raw[k]) << k;
    }
  }
  EXPECT_EQ(MenuLines()[13], "瀑布");
  // After OK the window is unloaded and the program ends.
  EXPECT_FALSE(Editor().IsLoaded());
  EXPECT_TRUE(velmora->Ended());
}

TEST_F(MenuNameEditorTest, ShortAndEmptyFilesAreListedWithEmptyNamesAndPaddedByARename) {
  auto names = DesignNames();
  names.resize(12);
  velmora::MenuNameEditor& e = Open(names);
  drive->Choose("Form1.Combo3", 3);
  // Collection 3 has no lines in the file, so its 13 entries are all empty.
  EXPECT_EQ(ListEntries(), std::vector<std::string>(13));
  // The empty name leaves the two separating blanks side by side.
  EXPECT_EQ(e.RenamePrompt.Caption(), "图片集合4--  修改为：");
  drive->Type("Form1.Text1", "爱\r");
  EXPECT_EQ(e.MenuLines.ListCount(), 26);
  drive->Choose("Form1.List1", 12);
  drive->Type("Form1.Text2", "枫林\r");
  PressOk();
  auto expected = names;
  expected.resize(39);
  expected[25] = "爱";
  expected[38] = "枫林";
  EXPECT_EQ(MenuLines(), expected);
}

TEST_F(MenuNameEditorTest, OkWithoutChangesWritesAShortOrEmptyFileBackAsItWas) {
  // An empty file and one a single line short of the 39 the menu uses.
  for (size_t count : {size_t{0}, size_t{38}}) {
    SCOPED_TRACE(count);
    auto names = DesignNames();
    names.resize(count);
    WriteMenuLines(names);
    const std::string before = MenuBytes();
    velmora::App app(world.Attach("Velmora", folder.Text()));
    // The main program is started once and kept for the following pass.
    if (!mainProgram) StartMainProgram();
    app.Start();
    // Collection 0's ten entries are listed even when the file holds no lines for them.
    EXPECT_EQ(app.MenuNameEditor().PictureList.PeekItems().size(), 10u);
    world.AnswerBox(desktop::vbOK, "您必须重新启动Orvenda");
    headless::Driver(app).Key("Form1.Command1", forms::vbKeyReturn);  // the focus is on OK
    EXPECT_TRUE(app.Ended());
    // Without a rename nothing is padded: the file, empty or short, keeps its bytes.
    EXPECT_EQ(MenuBytes(), before);
  }
}

TEST_F(MenuNameEditorTest, ALargeFileIsEditedAndWrittenBackWhole) {
  auto names = DesignNames();
  names[3] = std::string(1 << 20, 'x');  // a name of a million characters
  // The file is filled up to the largest line count a line list takes.
  while (names.size() < desktop::kMaxLineListLines)
    names.push_back("extra" + std::to_string(names.size()));
  velmora::MenuNameEditor& e = Open(names);
  EXPECT_EQ(ListEntries()[2].size(), size_t{1} << 20);
  drive->Choose("Form1.List1", 0);
  velmora->Dispatch("clear", [&] { e.PictureName.Text(""); });
  drive->Type("Form1.Text2", "白百合\r");
  PressOk();
  names[1] = "白百合";
  EXPECT_EQ(MenuLines(), names);
}

TEST_F(MenuNameEditorTest, CancelTheCloseBoxAndTheMainProgramsCloseRequestDiscardEverything) {
  // Cancel, Alt+C, the window's close box, and a close posted to the Velmora window from outside.
  for (const char* way : {"cancel", "alt-c", "close-box", "posted"}) {
    SCOPED_TRACE(way);
    const std::string before = MenuBytes();
    velmora::App app(world.Attach("Velmora", folder.Text()));
    if (!mainProgram) StartMainProgram();
    app.Start();
    headless::Driver d(app);
    // Enter stores the rename in the working copy only; every way of closing must discard it.
    d.Type("Form1.Text1", "改\r");
    // Escape is checked to close nothing, so the closing below comes only from the chosen way.
    d.Key("Form1.Text1", forms::vbKeyEscape);  // Escape presses nothing
    EXPECT_FALSE(app.Ended());
    const std::string w = way;
    if (w == "cancel") d.Click("Form1.Command2");
    if (w == "alt-c") d.Key("Form1.Text1", 'C', forms::vbAltMask);
    if (w == "close-box") d.CloseBox("Form1");
    if (w == "posted") {
      world.PostClose(world.FindWindow("Velmora"));
      // The posted close is handled only when pending messages run.
      world.RunPending();
    }
    EXPECT_TRUE(app.Ended());
    EXPECT_EQ(MenuBytes(), before);
    // None of these ways asks anything or shows a box.
    EXPECT_TRUE(world.boxes.empty());
  }
}

TEST_F(MenuNameEditorTest, AltOConfirmsAndTheRestartMessageComesLast) {
  velmora::MenuNameEditor& e = Open();
  velmora->Dispatch("clear", [&] { e.CollectionName.Text(""); });
  drive->Type("Form1.Text1", "花园\r");
  // Queued without a text, for the one box that Alt+O raises.
  world.AnswerBox(desktop::vbOK);
  drive->Key("Form1.Text1", 'O', forms::vbAltMask);
  // Exactly one box, the restart message, comes after the file is written.
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "您必须重新启动Orvenda才能完成您对菜单的更改！");
  EXPECT_EQ(world.boxes[0].title, "Orvenda菜单配置");
  EXPECT_EQ(world.boxes[0].style, 64);
  EXPECT_EQ(MenuLines()[0], "花园");
  EXPECT_TRUE(velmora->Ended());
}

// menu.dll that cannot be read at start, or written on OK: the user is told; a failed write
// leaves the former file and the window open.
TEST_F(MenuNameEditorTest, AFileThatCannotBeReadOrWrittenIsReported) {
  const std::filesystem::path menu = folder.File("\\menu.dll");
  std::filesystem::remove(menu);
  // A directory at the file's path makes the read at start fail.
  std::filesystem::create_directory(menu);
  StartMainProgram();
  world.AnswerBox(desktop::vbOK, "无法读取菜单文件 menu.dll");
  StartVelmora();
  EXPECT_TRUE(velmora->Ended());
  // The read failure ends the program before the window is shown.
  EXPECT_FALSE(velmora->MenuNameEditor().Peek().visible);

  std::filesystem::remove(menu);
  // A readable file is put back for the second half, the failed write.
  WriteMenuLines(DesignNames());
  velmora::App app(world.Attach("Velmora", folder.Text()));
  app.Start();
  headless::Driver d(app);
  d.Type("Form1.Text1", "改\r");
  // The file is replaced only after start, so reading succeeds and only the write on OK fails.
  std::filesystem::remove(menu);
  std::filesystem::create_directory(menu);  // no file can be renamed over it
  world.AnswerBox(desktop::vbOK, "无法保存菜单文件 menu.dll");
  d.Click("Form1.Command1");
  // A failed write keeps the window open and the program running.
  EXPECT_FALSE(app.Ended());
  EXPECT_TRUE(Shown(app.MenuNameEditor()));
  EXPECT_EQ(world.boxes.back().title, "Orvenda菜单配置");
  // The directory is still there: the failed write left the path as it was.
  EXPECT_TRUE(std::filesystem::is_directory(menu));
}

// A menu.dll beyond the size cap: refused with a message naming it, and never written.
TEST_F(MenuNameEditorTest, AFilePastTheCapIsRefusedAndLeftAsItIs) {
  const std::filesystem::path menu = folder.File("\\menu.dll");
  // One byte past the cap; the contents are zeros.
  std::filesystem::resize_file(menu, desktop::kMaxLineListBytes + 1);
  const std::string before = folder.Bytes("\\menu.dll");
  StartMainProgram();
  world.AnswerBox(desktop::vbOK, "menu.dll");
  StartVelmora();
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, desktop::TooLargeMessage("menu.dll", "Velmora"));
  EXPECT_EQ(world.boxes[0].title, "Velmora");
  EXPECT_TRUE(velmora->Ended());
  EXPECT_FALSE(velmora->MenuNameEditor().Peek().visible);
  // Compared with == inside EXPECT_TRUE, so a mismatch reports no file contents.
  EXPECT_TRUE(folder.Bytes("\\menu.dll") == before);
}

// ---------------------------------------------------------------- the window

TEST_F(MenuNameEditorTest, OpensAtItsDesignPlaceOrMovedInOnASmallScreen) {
  velmora::MenuNameEditor& e = Open();
  // The client area's top-left corner at (4590, 3375), inside the frame of its design.
  EXPECT_EQ(e.Left() + e.FrameWidth() / 2, 4590);
  EXPECT_EQ(e.Top() + e.FrameHeight() - e.FrameWidth() / 2, 3375);
  // A 640 by 480 screen is 9600 by 7200 at 15 units per pixel; a window of 5655 placed near 4590
  // would reach past 9600.
  world.SetScreenPixels(640, 480);
  velmora::App small(world.Attach("Velmora", folder.Text()));
  small.Start();
  const velmora::MenuNameEditor& w = small.MenuNameEditor();
  // Moved in so its right edge meets the screen's: 9600 - 5655 = 3945; likewise 7200 - 4275 =
  // 2925.
  EXPECT_EQ(w.Peek().left, 640 * 15 - 5655);
  EXPECT_EQ(w.Peek().top, 480 * 15 - 4275);
}

TEST_F(MenuNameEditorTest, TheWindowKeepsItsFixedSizeUnlessMinimised) {
  velmora::MenuNameEditor& e = Open();
  EXPECT_EQ(e.Width(), 5655);
  EXPECT_EQ(e.Height(), 4275);
  // Inside the frame of its design, the client area of its design.
  EXPECT_EQ(e.ScaleWidth(), 5535);
  EXPECT_EQ(e.ScaleHeight(), 3765);
  // A resize while normal is turned back to the fixed size.
  e.InputResized(8000, 6000);
  EXPECT_EQ(e.Width(), 5655);
  EXPECT_EQ(e.Height(), 4275);
  e.InputWindowState(forms::WindowState::Minimized);
  // While minimised any size is taken as given.
  e.InputResized(2000, 400);
  EXPECT_EQ(e.Width(), 2000);
  e.InputWindowState(forms::WindowState::Normal);
  // Back to normal, the fixed size returns.
  EXPECT_EQ(e.Width(), 5655);
  EXPECT_EQ(e.Height(), 4275);
}

// A window manager that answers the fixed size with a size of its own is not asked again and
// again: the window takes its answer, and the next resize is corrected as before.
TEST_F(MenuNameEditorTest, AWindowManagerThatRefusesTheFixedSizeIsNotAskedForeverMore) {
  velmora::MenuNameEditor& e = Open();
  // The first request for 9000 by 7000 is corrected to 5655.
  e.InputResized(9000, 7000);
  EXPECT_EQ(e.Width(), 5655);
  // The same size answered again is taken instead of asked for once more.
  e.InputResized(9000, 7000);  // refused
  EXPECT_EQ(e.Width(), 9000);
  EXPECT_EQ(e.Height(), 7000);
  // A different size is corrected as before: the refusal is remembered only for the size refused.
  e.InputResized(6000, 5000);
  EXPECT_EQ(e.Width(), 5655);
  EXPECT_EQ(e.Height(), 4275);
}

}  // namespace
}  // namespace orvenda::test
