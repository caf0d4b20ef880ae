// The mini settings window: its colours, default colours and options, each changing what it
// should on the mini window and in the store, and the picture dialog.
#include "minimode/mini_colours.h"
#include "minimode/mini_fixture.h"
#include "support/large_pictures.h"

namespace orvenda::test {
namespace {

using namespace orvenda::flag;
using namespace orvenda::text;

// Each test writes value.zor, starts in mini mode, waits out the welcome so the settings button
// shows, and opens the settings window.
class MiniSettings : public MiniModeTest {
 protected:
  void OpenWith(const std::vector<std::string>& colours) {
    WriteColours(colours);
    StartMini();
    PastWelcome();
    OpenSettings();
  }
  orvenda::ui::MiniSettings& S() { return Settings(); }
  // A picture file of the test's own, outside the program folder's pictures.
  std::string CopyPicture(const std::string& from, const std::string& name) {
    // copy_file with default options throws when the target already exists, so each name can be
    // copied into the folder only once.
    std::filesystem::copy_file(folder.File(from), folder.Path() / name);
    return (folder.Path() / name).string();
  }
};

// value.zor holds three lists of four entries, red then green then blue, with one entry per colour
// object and the background at index 3. Here object 0 is pure red, object 1 pure green, object 2
// pure blue, and the background is RGB(10, 20, 30).
const std::vector<std::string> kColours = {"255", "0",  "0", "10", "0",   "255",
                                           "0",   "20", "0", "0",  "255", "30"};

// Only the blue list's entry 1 is 255, so choosing object 1 sets blue to 255 and red and green to
// 0.
TEST_F(MiniSettings, ChoosingAnObjectMovesTheScrollBarsAndRecoloursItFromTheLists) {
  OpenWith({"0", "0", "0", "0", "0", "0", "0", "0", "0", "255", "0", "0"});
  drive->Choose("Form18.Combo4", 1);  // 科目颜色
  EXPECT_EQ(S().RedScroll.Value(), 0);
  EXPECT_EQ(S().GreenScroll.Value(), 0);
  EXPECT_EQ(S().BlueScroll.Value(), 255);
  EXPECT_EQ(S().BlueLabel.Caption(), "B：255");
  EXPECT_EQ(S().RgbLabel.Caption(), "RGB( 0，0，255)");
  // Colours keep red in the low byte, so blue 255 appears as 0xFF0000 on every period line.
  for (forms::Label& l : Mini().PeriodLines) EXPECT_EQ(l.ForeColor(), 0xFF0000u);
  EXPECT_EQ(S().BlueList.List(1), "255");
}

TEST_F(MiniSettings, AScrollBarWritesItsOwnComponentAndRecoloursTheBackgroundAtOnce) {
  OpenWith(kColours);
  drive->Scroll("Form18.HS2", 128);
  // HS2 changes only the green list's background entry, index 3, while the red entry keeps its 10.
  EXPECT_EQ(S().GreenList.List(3), "128");
  EXPECT_EQ(S().RedList.List(3), "10");
  EXPECT_EQ(S().GreenLabel.Caption(), "G：128");
  EXPECT_EQ(S().RgbLabel.Caption(), "RGB( 10，128，30)");
  // Red goes in the low byte, green in the middle and blue in the high byte: 10 + 32768 + 1966080
  // gives 1998858.
  EXPECT_EQ(Mini().BackColor(), 10u + 256u * 128 + 65536u * 30);
}

// With a picture chosen, the background's scroll bars are disabled. Choosing object 2 enables
// them, and default colours disable them again. Each state is checked after a one-second tick.
TEST_F(MiniSettings, TheBackgroundColourCannotBeEditedWhileAPictureIsChosen) {
  SetFlag(MiniUsePicture, "1");
  SetFlag(MiniDefaultColours, "0");
  OpenWith(kColours);
  world.Advance(1000);
  EXPECT_FALSE(S().RedScroll.Enabled());
  drive->Choose("Form18.Combo4", 2);
  world.Advance(1000);
  EXPECT_TRUE(S().BlueScroll.Enabled());
  drive->Click("Form18.Check3");
  world.Advance(1000);
  EXPECT_FALSE(S().GreenScroll.Enabled());
}

TEST_F(MiniSettings, DefaultColoursReplaceTheListsAndClearingThemBringsTheListsAndPictureBack) {
  SetFlag(MiniUsePicture, "1");
  SetFlag(MiniDefaultColours, "0");
  // The picture lies under the test's folder, so the mini window loads it at the start.
  SetText(MiniBackgroundPicture, folder.File("\\bg\\flower\\01.jpg").string());
  OpenWith(kColours);
  ASSERT_NE(Mini().BackgroundImage.Picture(), nullptr);

  // Checking default colours stores "1", applies the fixed colours, drops the picture and disables
  // every colour and picture control.
  drive->Click("Form18.Check3");
  EXPECT_EQ(Flag(MiniDefaultColours), "1");
  EXPECT_EQ(Mini().BackColor(), 0xC000u);
  EXPECT_EQ(Mini().ClassStatusLine.ForeColor(), 0xFFFFu);
  EXPECT_EQ(Mini().PeriodLine(2).ForeColor(), 0xFF0000u);
  EXPECT_EQ(Mini().NoClassClockLine.ForeColor(), 0xFF00FFu);
  EXPECT_EQ(Mini().WelcomeLabel.ForeColor(), 0xFFFFu);
  EXPECT_EQ(Mini().BackgroundImage.Picture(), nullptr);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &S().RedScroll, &S().ColourObjectList, &S().PictureBackgroundOption,
           &S().ColourBackgroundOption, &S().PictureButton})
    EXPECT_FALSE(c->Enabled()) << c->Name();

  // Unchecking returns to the lists: object 0's red 255 shows as 0xFF on the class status line,
  // the background is RGB(10, 20, 30) again, and the stored picture is loaded again.
  drive->Click("Form18.Check3");
  EXPECT_EQ(Flag(MiniDefaultColours), "0");
  EXPECT_EQ(Mini().ClassStatusLine.ForeColor(), 0xFFu);
  EXPECT_EQ(Mini().BackColor(), 10u + 256u * 20 + 65536u * 30);
  EXPECT_NE(Mini().BackgroundImage.Picture(), nullptr);
  EXPECT_TRUE(S().PictureButton.Enabled());
  EXPECT_TRUE(S().ColourObjectList.Enabled());
}

// With both flags on at opening, the picture option is selected, yet the picture button and the
// colour option stay disabled and the default background colour applies.
TEST_F(MiniSettings, DefaultColoursAndAPictureAtOpeningDisableEveryColourControl) {
  SetFlag(MiniUsePicture, "1");
  SetFlag(MiniDefaultColours, "1");
  OpenWith(kColours);
  EXPECT_TRUE(S().PictureBackgroundOption.Value());
  EXPECT_EQ(S().DefaultColoursCheck.Value(), 1);
  EXPECT_FALSE(S().PictureButton.Enabled());
  EXPECT_FALSE(S().ColourBackgroundOption.Enabled());
  EXPECT_EQ(Mini().BackColor(), 0xC000u);
}

// The fixture starts in mini mode, so the check box opens set, and each click stores the new value
// at once.
TEST_F(MiniSettings, StartInMiniModeIsStoredAtOnce) {
  OpenWith(kColours);
  EXPECT_EQ(S().StartInMiniModeCheck.Value(), 1);
  drive->Click("Form18.Check1");
  EXPECT_EQ(Flag(StartInMiniMode), "0");
  drive->Click("Form18.Check1");
  EXPECT_EQ(Flag(StartInMiniMode), "1");
}

TEST_F(MiniSettings, AlwaysOnTopTakesEffectOnlyAfterTheWindowCloses) {
  SetFlag(MiniAlwaysOnTop, "0");
  OpenWith(kColours);
  drive->Click("Form18.Check2");
  // The click stores "1" at once, yet the mini window stays off the top for two seconds while the
  // settings remain open.
  EXPECT_EQ(Flag(MiniAlwaysOnTop), "1");
  world.Advance(2000);
  EXPECT_FALSE(Mini().TopMost());
  // Closing with the close box is enough for the next tick to put the mini window on top.
  drive->CloseBox("Form18");
  EXPECT_FALSE(S().IsLoaded());
  world.Advance(1000);
  EXPECT_TRUE(Mini().TopMost());

  // Reopened, the check box shows the stored 1. Unchecking it and pressing OK store "0", and the
  // next tick takes the window off the top.
  OpenSettings();
  EXPECT_EQ(S().AlwaysOnTopCheck.Value(), 1);
  drive->Click("Form18.Check2");
  drive->Click("Form18.Command2");
  EXPECT_EQ(Flag(MiniAlwaysOnTop), "0");
  world.Advance(1000);
  EXPECT_FALSE(Mini().TopMost());
}

struct AlignmentCase {
  const char* name;
  const char* option;
  forms::Alignment alignment;
  const char* stored;
};
void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }

class Alignments : public MiniSettings, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(Alignments, AlignTheFiveSubjectLinesAndStoreTheChoice) {
  SetText(MiniSubjectAlignment, "7");  // not 0 to 2: centred
  OpenWith(kColours);
  EXPECT_TRUE(S().CentreAlignOption.Value());
  // The option comes from the case: Option4 is left, Option5 right and Option3 centre.
  drive->Click(std::string("Form18.") + GetParam().option);
  // All five period lines take the alignment, the store takes the case's code, and exactly one of
  // the three options ends up set.
  for (forms::Label& l : Mini().PeriodLines) EXPECT_EQ(l.Alignment(), GetParam().alignment);
  EXPECT_EQ(Text(MiniSubjectAlignment), GetParam().stored);
  int selected = 0;
  for (auto* o : {&S().LeftAlignOption, &S().RightAlignOption, &S().CentreAlignOption})
    selected += o->Value();
  EXPECT_EQ(selected, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Alignments,
    ::testing::Values(AlignmentCase{"Left", "Option4", forms::Alignment::Left, "0"},
                      AlignmentCase{"Right", "Option5", forms::Alignment::Right, "1"},
                      AlignmentCase{"Centre", "Option3", forms::Alignment::Center, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CornerCase {
  const char* name;
  const char* option;
  const char* stored;
  float left, top;
};
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class SettingsCorners : public MiniSettings, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(SettingsCorners, MoveTheMiniWindowAtOnceAndStoreTheCorner) {
  // The corner starts empty, so each click is a change.
  SetText(MiniStartCorner, "");
  OpenWith(kColours);
  drive->Click(std::string("Form18.") + GetParam().option);
  EXPECT_EQ(Text(MiniStartCorner), GetParam().stored);
  EXPECT_EQ(Mini().Left(), GetParam().left);
  EXPECT_EQ(Mini().Top(), GetParam().top);
}

// 11730 is the 15360 screen width less the 3630 window width. 8985 is the 11520 screen height less
// the 2175 window height and a further 360.
INSTANTIATE_TEST_SUITE_P(Options, SettingsCorners,
                         ::testing::Values(CornerCase{"TopLeft", "Option6", "左上角", 0, 0},
                                           CornerCase{"TopRight", "Option7", "右上角", 11730, 0},
                                           CornerCase{"BottomLeft", "Option8", "左下角", 0, 8985},
                                           CornerCase{"BottomRight", "Option9", "右下角", 11730,
                                                      8985}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniSettings, TheStoredCornerAndAlignmentSelectTheirOptionsAtOpening) {
  // The trailing space is trimmed, so the bottom-right option is selected.
  SetText(MiniStartCorner, "右下角 ");
  SetText(MiniSubjectAlignment, " 0");  // tested as stored: centred
  OpenWith(kColours);
  EXPECT_TRUE(S().BottomRightOption.Value());
  EXPECT_FALSE(S().TopLeftOption.Value());
  EXPECT_TRUE(S().CentreAlignOption.Value());
  // The untrimmed " 0" falls outside "0" to "2", so opening selects centre and stores "2".
  EXPECT_EQ(Text(MiniSubjectAlignment), "2");
}

TEST_F(MiniSettings, TheColourBackgroundClearsThePictureAndThePictureOptionBringsItBack) {
  SetFlag(MiniUsePicture, "1");
  SetFlag(MiniDefaultColours, "0");
  SetText(MiniBackgroundPicture, folder.File("\\bg\\flower\\02.jpg").string());
  OpenWith(kColours);
  ASSERT_NE(Mini().BackgroundImage.Picture(), nullptr);
  // Option2 chooses the colour background: the picture is dropped, the flag becomes "0" and the
  // picture button is disabled. Option1 reverses all three.
  drive->Click("Form18.Option2");
  EXPECT_EQ(Mini().BackgroundImage.Picture(), nullptr);
  EXPECT_EQ(Flag(MiniUsePicture), "0");
  EXPECT_FALSE(S().PictureButton.Enabled());
  drive->Click("Form18.Option1");
  EXPECT_NE(Mini().BackgroundImage.Picture(), nullptr);
  EXPECT_EQ(Flag(MiniUsePicture), "1");
  EXPECT_TRUE(S().PictureButton.Enabled());

  // A stored picture that is gone brings nothing back.
  drive->Click("Form18.Option2");
  // The stored path is changed while the colour option is on, so Option1 then finds nothing to
  // load.
  Do([&] { Store().SetText(MiniBackgroundPicture, "/nonexistent/x.jpg"); });
  drive->Click("Form18.Option1");
  EXPECT_EQ(Mini().BackgroundImage.Picture(), nullptr);
}

struct DialogCase {
  const char* name;
  const char* chosen;  // below the test's folder; nullptr: Cancel
  // Whether the chosen file replaces the picture.
  bool loads;
  // Whether a warning box is expected.
  bool warns;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class PictureDialog : public MiniSettings, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(PictureDialog, ChangesThePictureOnlyForALoadablePicture) {
  const DialogCase& c = GetParam();
  const std::string before = folder.File("\\bg\\flower\\03.jpg").string();
  SetFlag(MiniUsePicture, "1");
  SetFlag(MiniDefaultColours, "0");
  SetText(MiniBackgroundPicture, before);
  OpenWith(kColours);
  const forms::PictureRef old = Mini().BackgroundImage.Picture();
  ASSERT_NE(old, nullptr);

  // Left empty for Cancel; otherwise it holds the full path of the case's file, which is created
  // below.
  std::optional<std::string> answer;
  if (c.chosen) {
    const std::string name = c.chosen;
    if (name == "animal.gif") {
      // A GIF of its own: the first bytes of a GIF picture.
      WriteFile(folder.Path() / name,
                std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13) +
                    std::string(",\0\0\0\0\x01\0\x01\0\0\x02\x02L\x01\0;", 16));
    } else if (name == "notes.jpg") {
      // Plain text under a .jpg name.
      WriteFile(folder.Path() / name, "these are notes, not a picture");
    } else if (name == "folder.jpg") {
      // A directory under a picture's name.
      std::filesystem::create_directory(folder.Path() / name);
    } else if (name == "progressive.jpg") {
      // Only the head of a progressive JPEG of 8000 by 6000.
      WriteFile(folder.Path() / name, ProgressiveJpegHead(8000, 6000));
    } else if (name == "huge.jpg") {
      // A PNG of 20000 pixels square under a .jpg name.
      WriteFile(folder.Path() / name, BlackPng(20000, 20000));
    }
    answer = (folder.Path() / name).string();
  }
  // The dialog's answer and, for the refused cases, the warning box are both set up before the
  // click on the picture button.
  world.AnswerFileDialog(answer);
  if (c.warns) world.AnswerBox(desktop::vbOK, "不是可以打开的图片文件");
  drive->Click("Form18.Image1");

  // Exactly one dialog opens, filtering JPG and GIF files and starting in the test's folder.
  ASSERT_EQ(world.dialogs.size(), 1u);
  EXPECT_EQ(world.dialogs[0].filter, "图片文件(*.jpg)|*.jpg|图片文件(*.Gif)|*.Gif");
  EXPECT_EQ(world.dialogs[0].initDir, folder.Text());
  // A loaded file gives a new picture object and stores its path. Every other case keeps both the
  // old picture object and the old path.
  if (c.loads) {
    EXPECT_NE(Mini().BackgroundImage.Picture(), old);
    EXPECT_NE(Mini().BackgroundImage.Picture(), nullptr);
    EXPECT_EQ(Text(MiniBackgroundPicture), *answer);
  } else {
    EXPECT_EQ(Mini().BackgroundImage.Picture(), old);
    EXPECT_EQ(Text(MiniBackgroundPicture), before);
  }
  // The picture flag stays "1" in every case, and a box appears only for the refusals.
  EXPECT_EQ(Flag(MiniUsePicture), "1");
  EXPECT_EQ(world.boxes.size(), c.warns ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureDialog,
    ::testing::Values(DialogCase{"CancelChangesNothing", nullptr, false, false},
                      DialogCase{"AGifPicture", "animal.gif", true, false},
                      DialogCase{"NoPictureIsRefused", "notes.jpg", false, true},
                      DialogCase{"AFolderIsRefused", "folder.jpg", false, true},
                      // Too large to decode: refused exactly as a file that is no picture.
                      DialogCase{"AProgressivePhotoOf8000x6000IsRefused", "progressive.jpg", false,
                                 true},
                      DialogCase{"APictureOf20000x20000IsRefused", "huge.jpg", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Hovering over the picture button swaps its picture, and moving to a point on Label8 puts the
// closed picture back.
TEST_F(MiniSettings, TheFolderIconOpensUnderThePointerAndClosesOnTheRing) {
  SetFlag(MiniUsePicture, "1");
  SetFlag(MiniDefaultColours, "0");
  OpenWith(kColours);
  const forms::PictureRef closed = S().PictureButton.Picture();
  drive->MoveTo("Form18.Image1");
  EXPECT_NE(S().PictureButton.Picture(), closed);
  drive->MoveTo("Form18.Label8", 30, 30);
  EXPECT_EQ(S().PictureButton.Picture(), closed);
}

TEST_F(MiniSettings, KeepsItsSizeUnlessMinimised) {
  OpenWith(kColours);
  // A resize to 9000 by 5000 is undone to 7815 by 4110, while minimising goes through with the
  // width unchanged.
  S().InputResized(9000, 5000);
  EXPECT_EQ(S().Width(), 7815);
  EXPECT_EQ(S().Height(), 4110);
  // Inside the frame of its design, the client area of its design.
  EXPECT_EQ(S().ScaleWidth(), 7695);
  EXPECT_EQ(S().ScaleHeight(), 3600);
  S().InputWindowState(forms::WindowState::Minimized);
  EXPECT_EQ(S().WindowState(), forms::WindowState::Minimized);
  EXPECT_EQ(S().Width(), 7815);
}

TEST_F(MiniSettings, OkAndTheCloseBoxWriteTheSameFileAndOkAlsoPlaysTheClick) {
  OpenWith(kColours);
  const size_t sounds = Sounds().size();
  // The close box and OK both write the same unchanged lists, and only OK adds a sound, the start
  // sound.
  drive->CloseBox("Form18");
  EXPECT_EQ(Colours(), kColours);
  EXPECT_EQ(Sounds().size(), sounds);
  OpenSettings();
  drive->Click("Form18.Command2");
  EXPECT_EQ(Colours(), kColours);
  EXPECT_EQ(Sounds().back(), "\\Start.wav");
  EXPECT_EQ(Flag(MiniSettingsOpen), "0");
}

// The end of the session while the settings are open: they close with their own closing step
// before the main window's save (value.zor written, the window stored as closed), and when the
// display has gone the same is written without a window closing.
struct SessionEndCase {
  const char* name;
  bool displayLost;
};
void PrintTo(const SessionEndCase& c, std::ostream* os) { *os << c.name; }

class SettingsAtTheSessionsEnd : public MiniSettings,
                                 public ::testing::WithParamInterface<SessionEndCase> {};

TEST_P(SettingsAtTheSessionsEnd, KeepTheColoursAndAreStoredAsClosed) {
  OpenWith(kColours);
  // Always-on-top is checked and the background's green is set to 128 while the settings are open,
  // and then the session ends in one of two ways.
  drive->Click("Form18.Check2");  // always on top, kept by the closing
  drive->Scroll("Form18.HS2", 128);
  ASSERT_EQ(Store().Flag(MiniSettingsOpen), "1");
  if (GetParam().displayLost) {
    // Every window shown stays loaded and shown: no window closes without its display.
    const auto windows = [&] {
      std::vector<std::pair<std::string, bool>> all;
      for (forms::Form* f : app->LoadedForms()) all.emplace_back(f->Name(), Shown(*f));
      return all;
    };
    const auto before = windows();
    Do([&] { app->MainWindow().SaveForTheLostDisplay(); });
    EXPECT_EQ(windows(), before);
    EXPECT_TRUE(Shown(Settings()));
    EXPECT_FALSE(app->Ended());
  } else {
    Do([&] { app->MainWindow().CloseForTheSessionsEnd(); });
    EXPECT_TRUE(app->Ended());
  }
  auto expected = kColours;
  // Only index 7, the green list's background entry, differs from kColours.
  expected[7] = "128";  // the background's green
  EXPECT_EQ(Colours(), expected);
  // Either way, critical.bin stores the settings as closed, always-on-top as "1" from the check,
  // and the running flag as "0".
  EXPECT_EQ(FileItem("critical.bin", MiniSettingsOpen), "0");
  EXPECT_EQ(FileItem("critical.bin", MiniAlwaysOnTop), "1");
  EXPECT_EQ(FileItem("critical.bin", RunningFlag), "0");
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsAtTheSessionsEnd,
                         ::testing::Values(SessionEndCase{"ASignalOrALogout", false},
                                           SessionEndCase{"TheDisplayGone", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenda::test
