// value.zor: the colours the mini window loads, the file written back, and damaged files.
#include "minimode/mini_colours.h"

#include "minimode/mini_fixture.h"
#include "support/case_names.h"

namespace orvenda::test {
namespace {

using namespace orvenda::flag;
using namespace orvenda::text;

using MiniColours = MiniModeTest;

// The leading number is read and the rest ignored: "7abc" gives 7, and text with no number, or
// empty text, gives 0. Halves round to even, so 12.5 gives 12 and 13.5 gives 14. The result is
// clamped to 0..255, so 300 and 1e9 give 255 and -5 gives 0.
TEST(ComponentNumber, ReadsTheLeadingNumberRoundedHalfToEvenAndBroughtIntoRange) {
  const std::pair<const char*, int> cases[] = {
      {"64", 64}, {" 64 ", 64}, {"12.5", 12}, {"13.5", 14}, {"7abc", 7}, {"abc", 0},
      {"", 0},    {"300", 255}, {"-5", 0},    {"255", 255}, {"1e9", 255}};
  for (const auto& [text, number] : cases)
    EXPECT_EQ(orvenda::ComponentNumber(text), number) << text;
}

TEST_F(MiniColours, TheLoadColoursEachObjectFromTheFile) {
  SetFlag(MiniDefaultColours, "0");
  WriteColours({"255", "0", "0", "0", "0", "255", "0", "0", "0", "0", "255", "0"});
  StartMini();
  EXPECT_EQ(Mini().ClassStatusLine.ForeColor(), 0x0000FFu);
  EXPECT_EQ(Mini().NoClassStatusLine.ForeColor(), 0x0000FFu);
  for (forms::Label& l : Mini().PeriodLines) EXPECT_EQ(l.ForeColor(), 0x00FF00u);
  EXPECT_EQ(Mini().ClassClockLine.ForeColor(), 0xFF0000u);
  EXPECT_EQ(Mini().NoClassClockLine.ForeColor(), 0xFF0000u);
  EXPECT_EQ(Mini().BackColor(), 0x000000u);
  // The welcome label's 0x80FFFF is not built from these lines.
  EXPECT_EQ(Mini().WelcomeLabel.ForeColor(), 0x80FFFFu);
}

TEST_F(MiniColours, DefaultColoursOnlyForAFlagOfExactlyOne) {
  WriteColours({"255", "0", "0", "0", "0", "255", "0", "0", "0", "0", "255", "0"});
  // " 1" is not exactly "1", so the file's colours and the picture are still used.
  SetFlag(MiniDefaultColours, " 1");
  SetFlag(MiniUsePicture, "1");
  SetText(MiniBackgroundPicture, folder.File("\\bg\\flower\\01.jpg").string());
  StartMini();
  EXPECT_EQ(Mini().ClassStatusLine.ForeColor(), 0x0000FFu);
  EXPECT_NE(Mini().BackgroundImage.Picture(), nullptr);
}

// With the flag at exactly "1", the built-in colours apply and no picture loads, even though
// MiniUsePicture is "1".
TEST_F(MiniColours, DefaultColoursGiveTheBuiltInColoursAndNoPicture) {
  SetFlag(MiniDefaultColours, "1");
  SetFlag(MiniUsePicture, "1");
  SetText(MiniBackgroundPicture, folder.File("\\bg\\flower\\01.jpg").string());
  StartMini();
  EXPECT_EQ(Mini().BackColor(), 0xC000u);
  EXPECT_EQ(Mini().ClassStatusLine.ForeColor(), 0xFFFFu);
  EXPECT_EQ(Mini().PeriodLine(0).ForeColor(), 0xFF0000u);
  EXPECT_EQ(Mini().ClassClockLine.ForeColor(), 0xFF00FFu);
  EXPECT_EQ(Mini().WelcomeLabel.ForeColor(), 0xFFFFu);
  EXPECT_EQ(Mini().BackgroundImage.Picture(), nullptr);
}

TEST_F(MiniColours, ASecondEntryReadsTheFileAfreshAndKeepsItsLinesOnce) {
  WriteColours({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "x"});
  StartMini();
  Do([&] { LeaveMiniMode(*app); });
  Do([&] { EnterMiniMode(*app); });
  EXPECT_EQ(Settings().ColourLineList.ListCount(), 13);
  EXPECT_EQ(Settings().RedList.ListCount(), 4);
  EXPECT_EQ(Settings().BlueList.List(3), "12");
}

struct FileCase {
  const char* name;
  std::vector<std::string> file;  // nullopt-like: empty vector with missing = true
  bool missing;
  forms::Color background;               // object 3 after the load
  std::vector<std::string> writtenBack;  // value.zor after the settings window closes
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class DamagedFiles : public MiniModeTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DamagedFiles, NeverStopTheWindowAndAreWrittenBackWhole) {
  const FileCase& c = GetParam();
  SetFlag(MiniDefaultColours, "0");
  SetFlag(MiniUsePicture, "0");
  WriteColours(c.file);
  StartMini();
  // The file is removed after the start and then read and applied again, so the window runs as if
  // no file existed.
  if (c.missing) std::filesystem::remove(folder.File("\\value.zor"));
  if (c.missing) Do([&] { ReadColourFile(*app); });
  if (c.missing) Do([&] { ApplyListColours(*app); });
  PastWelcome();
  EXPECT_TRUE(Shown(Mini()));
  EXPECT_EQ(Mini().BackColor(), c.background);
  OpenSettings();
  // Command2 closes the settings window, and the lines are then written back as cleaned numbers.
  drive->Click("Form18.Command2");
  EXPECT_EQ(Colours(), c.writtenBack);
}

// A missing or empty file writes back as twelve "0" lines.
const std::vector<std::string> kZeros(12, "0");

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFiles,
    ::testing::Values(
        FileCase{"Empty", {}, false, 0, kZeros}, FileCase{"Missing", {}, true, 0, kZeros},
        FileCase{"Short",
                 {"1", "2", "3", "4", "5"},
                 false,
                 4 + 256 * 0,
                 {"1", "2", "3", "4", "5", "0", "0", "0", "0", "0", "0", "0"}},
        FileCase{"NotNumbers",
                 {"abc", "7abc", "12.5", "13.5", "", "x", "y", "z", "", "", "", "-"},
                 false,
                 14,
                 {"0", "7", "12", "14", "0", "0", "0", "0", "0", "0", "0", "0"}},
        FileCase{"OutOfRange",
                 {"0", "0", "0", "300", "0", "0", "0", "-7", "0", "0", "0", "99999"},
                 false,
                 255 + 65536 * 255,
                 {"0", "0", "0", "255", "0", "0", "0", "0", "0", "0", "0", "255"}},
        FileCase{"BlanksAndExtraLines",
                 {" 64 ", "0", "0", "1", "0", "0", "0", "2", "0", "0", "0", "3", " note ", "more"},
                 false,
                 1 + 256 * 2 + 65536 * 3,
                 {"64", "0", "0", "1", "0", "0", "0", "2", "0", "0", "0", "3", "note", "more"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A value.zor beyond the size cap is refused once, reads as empty, and closing the settings
// window leaves it as it is; one at the cap is read.
TEST_F(MiniColours, AFilePastTheCapIsRefusedOnceAndNeverWritten) {
  // The twelfth line, 7, would give the background blue 7. The 0 seen after the refusal shows the
  // file was read as empty.
  WriteColours({"255", "0", "0", "0", "0", "255", "0", "0", "0", "0", "255", "7"});
  // Growing the file one byte past the cap pads it with zero bytes.
  std::filesystem::resize_file(folder.File("\\value.zor"), desktop::kMaxLineListBytes + 1);
  const std::string before = folder.Bytes("\\value.zor");
  // The answer to the size box is queued before the start, which raises the box.
  world.AnswerBox(desktop::vbOK, "value.zor");
  StartMini();
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, desktop::TooLargeMessage("value.zor", "Orvenda"));
  EXPECT_EQ(Mini().BackColor(), 0x000000u);  // as an empty file
  PastWelcome();
  OpenSettings();
  drive->Click("Form18.Command2");
  EXPECT_FALSE(Shown(Settings()));
  // Leaving and entering again must raise no second box and must leave the file's bytes unchanged.
  Do([&] { LeaveMiniMode(*app); });
  Do([&] { EnterMiniMode(*app); });
  EXPECT_EQ(world.boxes.size(), 1u);
  EXPECT_TRUE(folder.Bytes("\\value.zor") == before);
}

TEST_F(MiniColours, AFileAtTheCapIsReadAndWrittenBack) {
  std::vector<std::string> lines = {"0", "0", "0", "9", "0", "0", "0", "0", "0", "0", "0", "0"};
  // Each one-digit line plus CR LF is 3 bytes. Each 1000-character filler line takes 1002. The
  // last line takes whatever remains, less its own CR LF, so the total lands exactly on the cap.
  size_t bytes = 12 * 3;  // twelve lines of one digit and CR LF
  while (bytes + 1002 <= desktop::kMaxLineListBytes) {
    lines.push_back(std::string(1000, 'x'));
    bytes += 1002;
  }
  lines.push_back(std::string(desktop::kMaxLineListBytes - bytes - 2, 'y'));
  WriteColours(lines);
  ASSERT_EQ(std::filesystem::file_size(folder.File("\\value.zor")), desktop::kMaxLineListBytes);
  StartMini();
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_EQ(Mini().BackColor(), 9u);
  PastWelcome();
  OpenSettings();
  drive->Click("Form18.Command2");
  EXPECT_EQ(Colours(), lines);
}

struct AlignmentCase {
  const char* stored;
  forms::Alignment alignment;
};
void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << "stored \"" << c.stored << '"'; }

class AlignmentAtLoad : public MiniModeTest, public ::testing::WithParamInterface<AlignmentCase> {};

// The stored text is read like a colour part and rounded: 0 aligns left, 1 aligns right, and any
// other number centres. So "0.5" rounds to 0 and aligns left, "1.5" rounds to 2 and centres, and
// text with no number reads as 0 and aligns left.
TEST_P(AlignmentAtLoad, IsTheRoundedNumberAndAnyOtherNumberCentres) {
  SetText(MiniSubjectAlignment, GetParam().stored);
  StartMini();
  for (forms::Label& l : Mini().PeriodLines) EXPECT_EQ(l.Alignment(), GetParam().alignment);
}

INSTANTIATE_TEST_SUITE_P(Values, AlignmentAtLoad,
                         ::testing::Values(AlignmentCase{"0", forms::Alignment::Left},
                                           AlignmentCase{" 1 ", forms::Alignment::Right},
                                           AlignmentCase{"2", forms::Alignment::Center},
                                           AlignmentCase{"", forms::Alignment::Left},
                                           AlignmentCase{"abc", forms::Alignment::Left},
                                           AlignmentCase{"0.5", forms::Alignment::Left},
                                           AlignmentCase{"1.5", forms::Alignment::Center},
                                           AlignmentCase{"5", forms::Alignment::Center},
                                           AlignmentCase{"-1", forms::Alignment::Center}),
                         [](const auto& info) { return NameOfText(info.param.stored); });

}  // namespace
}  // namespace orvenda::test
