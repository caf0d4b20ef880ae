#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/host_window.h"
#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/picture_collection_menu.h"
#include "password/password_menu.h"
#include "support/large_pictures.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::text::BackgroundPicture;
using orvenda::ui::PictureMenu;

constexpr forms::Color kRed = 0xFF, kYellow = 0xFFFF, kGreen = 0x8000;
constexpr forms::Color kUnwritten = 0x123456;  // a colour no routine writes

// The picture menus opened as the main menu's window-background item leaves them: the main
// menu at the pointer and the collection menu beside it.
class PictureMenus : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(Main()));
    Drive().ClickAt("Form1.Image1", 500, 500, forms::vbRightButton);
    ASSERT_TRUE(Shown(app->MainMenu()));
    Do([&] {
      Collections().Show();
      Collections().Left(app->MainMenu().Left() + 1755);
      Collections().Top(app->MainMenu().Top() + 120);
    });
  }
  orvenda::ui::PictureCollectionMenu& Collections() { return app->PictureCollectionMenu(); }
  PictureMenu& Submenu(int c) { return orvenda::ui::PictureSubmenu(*app, c); }
  forms::Label& Item(int c, int k) { return Submenu(c).PictureItem(k - 1); }
  std::string Form(int c) { return Submenu(c).Name(); }
  void SetBackground(const std::string& path) { Store().SetText(BackgroundPicture, path); }
  // The text colours of the four collection items.
  std::array<forms::Color, 4> CollectionColours() {
    std::array<forms::Color, 4> out{};
    for (int c = 0; c < 4; ++c) out[c] = Collections().CollectionItem(c).ForeColor();
    return out;
  }
  void PaintAll(forms::Color colour) {
    Do([&] {
      for (int c = 0; c < 4; ++c) {
        Collections().CollectionItem(c).ForeColor(colour);
        for (forms::Label* item : Submenu(c).Items()) item->ForeColor(colour);
      }
    });
  }
  // Every picture item has the colour, save the one given, which has `marked`.
  void ExpectPictureItems(forms::Color colour, std::optional<MenuPicture> except = {},
                          forms::Color marked = kRed) {
    for (int c = 0; c < 4; ++c)
      for (int k = 1; k <= kPictureCollections[c].pictures; ++k) {
        const bool it = except && except->collection == c && except->picture == k;
        EXPECT_EQ(Item(c, k).ForeColor(), it ? marked : colour) << Form(c) << ".Label" << k;
      }
  }
  static void ExpectLook(forms::Label& l, bool highlighted) {
    SCOPED_TRACE(l.FullName());
    EXPECT_EQ(l.BackStyle(), highlighted ? 1 : 0);
    EXPECT_EQ(l.BorderStyle(), highlighted ? 1 : 0);
    EXPECT_EQ(l.BackColor(), highlighted ? 0xC000u : 0u);
  }
  // Which of the four picture submenus and the password submenu are shown.
  std::array<bool, 5> ShownSubmenus() {
    return {Shown(Submenu(0)), Shown(Submenu(1)), Shown(Submenu(2)), Shown(Submenu(3)),
            Shown(app->PasswordMenu())};
  }
  std::string CollectionName(int c) {
    return app->HostWindow().MenuNameList.List(kPictureCollections[c].nameLine);
  }
};

TEST_F(PictureMenus, AHoverWalkOpensPlacesHighlightsAndMarksAlongTheWay) {
  SetBackground("\\animal\\03.jpg");
  Do([&] { app->PasswordMenu().Show(); });

  // Onto the animal collection: its submenu opens level with the item, the rest close.
  Drive().MoveTo("Form12.Label3");
  EXPECT_EQ(ShownSubmenus(), (std::array<bool, 5>{false, false, true, false, false}));
  EXPECT_EQ(Submenu(kAnimals).Left(), Collections().Left() + 1235 + 60);
  EXPECT_EQ(Submenu(kAnimals).Top(), Collections().Top() + 840);
  EXPECT_EQ(Status(), "^_^您正处在" + CollectionName(kAnimals) + "图片集合");
  ExpectLook(Collections().CollectionItem(2), true);
  ExpectLook(Collections().CollectionItem(0), false);
  EXPECT_EQ(CollectionColours(), (std::array<forms::Color, 4>{kGreen, kGreen, kRed, kGreen}));
  ExpectPictureItems(kGreen, MenuPicture{kAnimals, 3});

  // Onto animal picture 5: it is highlighted, the current picture's mark gives way.
  Drive().MoveTo("Form15.Label5");
  EXPECT_EQ(ShownSubmenus(), (std::array<bool, 5>{false, false, true, false, false}));
  EXPECT_TRUE(Shown(Collections()));
  EXPECT_EQ(Status(), "^_^您正处在" + CollectionName(kAnimals) + "图片集合－－" +
                          Item(kAnimals, 5).Caption());
  ExpectLook(Item(kAnimals, 5), true);
  EXPECT_EQ(Item(kAnimals, 5).ForeColor(), kYellow);
  for (int k : {1, 2, 3, 4, 6, 7, 8}) {
    ExpectLook(Item(kAnimals, k), false);
    EXPECT_EQ(Item(kAnimals, k).ForeColor(), kGreen);
  }

  // Onto the submenu's background: the mark is back, the last hovered item keeps its box.
  Drive().MoveTo("Form15.Image1", 30, 30);
  EXPECT_EQ(Item(kAnimals, 3).ForeColor(), kRed);
  ExpectLook(Item(kAnimals, 5), true);
  EXPECT_EQ(Item(kAnimals, 5).ForeColor(), kGreen);
  EXPECT_EQ(CollectionColours(), (std::array<forms::Color, 4>{kGreen, kGreen, kRed, kGreen}));

  // Back onto the flower collection: its submenu replaces the animal one.
  const float left = Collections().Left() + 500, top = Collections().Top() + 300;
  Do([&] {
    Collections().Left(left);
    Collections().Top(top);
  });
  Drive().MoveTo("Form12.Label1");
  EXPECT_EQ(ShownSubmenus(), (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(Submenu(kFlowers).Left(), left + 1295);
  EXPECT_EQ(Submenu(kFlowers).Top(), top + 120);
  ExpectLook(Collections().CollectionItem(0), true);
  ExpectLook(Collections().CollectionItem(2), false);
  EXPECT_EQ(CollectionColours(), (std::array<forms::Color, 4>{kGreen, kGreen, kRed, kGreen}));

  // Onto the collection menu's background: the picture items lose their hover boxes, their
  // marks stay, and the open submenu stays open.
  Drive().MoveTo("Form12.Image1", 30, 30);
  ExpectLook(Item(kAnimals, 5), false);
  ExpectPictureItems(kGreen, MenuPicture{kAnimals, 3});
  ExpectLook(Collections().CollectionItem(0), true);
  EXPECT_TRUE(Shown(Submenu(kFlowers)));
}

TEST_F(PictureMenus, RepeatedMovesLeaveTheStateOfOne) {
  SetBackground("\\flower\\02.jpg");
  Drive().MoveTo("Form12.Label2");
  Drive().MoveTo("Form14.Label3");
  const std::string status = Status();
  const auto colours = CollectionColours();
  Drive().MoveTo("Form14.Label3", 100, 100);
  Drive().MoveTo("Form14.Label3", 40, 20, forms::vbLeftButton);
  EXPECT_EQ(Status(), status);
  EXPECT_EQ(CollectionColours(), colours);
  ExpectLook(Item(kLandscapes, 3), true);
  EXPECT_EQ(ShownSubmenus(), (std::array<bool, 5>{false, true, false, false, false}));
}

// Each item hover hides the other picture submenus and the password submenu, never its own
// window, the collection menu or the main menu.
TEST_F(PictureMenus, AnItemHoverClosesTheOtherSubmenusOnly) {
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(Form(c));
    Do([&] {
      for (int o = 0; o < 4; ++o) Submenu(o).Show();
      app->PasswordMenu().Show();
    });
    Drive().MoveTo(Form(c) + ".Label1");
    std::array<bool, 5> expected{};
    expected[c] = true;
    EXPECT_EQ(ShownSubmenus(), expected);
    EXPECT_TRUE(Shown(Collections()));
    EXPECT_TRUE(Shown(app->MainMenu()));
  }
}

struct MarkCase {
  const char* name;
  const char* entry;  // where the pointer goes last
  bool background;    // on the entry window's background, not on an item
  const char* stored;
  std::optional<MenuPicture> marked;  // nothing: no colour is written
  std::array<forms::Color, 4> collections;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class SubmenuMarking : public PictureMenus, public ::testing::WithParamInterface<MarkCase> {};

// Which colours the marking writes from each place and for each kind of stored background.
TEST_P(SubmenuMarking, ColoursTheItemsByThePlaceAndTheStoredPicture) {
  const MarkCase& m = GetParam();
  SetBackground(m.stored);
  const std::string entry = m.entry;
  if (m.background && entry != "Form12") {
    // A submenu's background is reached through its collection item.
    const int c = entry == "Form13" ? 0 : entry == "Form14" ? 1 : entry == "Form15" ? 2 : 3;
    Drive().MoveTo("Form12.Label" + std::to_string(c + 1));
  }
  PaintAll(kUnwritten);
  if (m.background)
    Drive().MoveTo(entry + ".Image1", 30, 30);
  else
    Drive().MoveTo(entry);
  EXPECT_EQ(CollectionColours(), m.collections);
  if (m.marked)
    ExpectPictureItems(kGreen, m.marked);
  else
    ExpectPictureItems(kUnwritten);
}

constexpr forms::Color U = kUnwritten;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Places, SubmenuMarking,
    ::testing::Values(
        // The flower collection open: its item yellow over its own picture, green otherwise.
        MarkCase{"FlowerHoverOwn", "Form12.Label1", false, "\\flower\\03.jpg", MenuPicture{0, 3}, {kYellow, kGreen, kGreen, kGreen}},
        MarkCase{"FlowerHoverOther", "Form12.Label1", false, "\\hill&water\\02.jpg", MenuPicture{1, 2}, {kGreen, kRed, kGreen, kGreen}},
        MarkCase{"FlowerBackgroundOwn", "Form13", true, "\\flower\\05.jpg", MenuPicture{0, 5}, {kYellow, kGreen, kGreen, kGreen}},
        MarkCase{"FlowerBackgroundOther", "Form13", true, "\\love\\01.jpg", MenuPicture{3, 1}, {kGreen, kGreen, kGreen, kRed}},
        // The other three open: their item red over their own picture, yellow otherwise.
        MarkCase{"LandscapeHoverOther", "Form12.Label2", false, "\\animal\\03.jpg", MenuPicture{2, 3}, {kGreen, kYellow, kRed, kGreen}},
        MarkCase{"AnimalHoverOwn", "Form12.Label3", false, "\\animal\\03.jpg", MenuPicture{2, 3}, {kGreen, kGreen, kRed, kGreen}},
        MarkCase{"AnimalHoverOther", "Form12.Label3", false, "\\love\\13.jpg", MenuPicture{3, 13}, {kGreen, kGreen, kYellow, kRed}},
        MarkCase{"LoveHoverOther", "Form12.Label4", false, "\\flower\\01.jpg", MenuPicture{0, 1}, {kRed, kGreen, kGreen, kYellow}},
        MarkCase{"LandscapeBackgroundOther", "Form14", true, "\\flower\\05.jpg", MenuPicture{0, 5}, {kRed, kYellow, kGreen, kGreen}},
        MarkCase{"LandscapeBackgroundOwn", "Form14", true, " \\hill&water\\03.jpg ", MenuPicture{1, 3}, {kGreen, kRed, kGreen, kGreen}},
        MarkCase{"AnimalBackgroundOwn", "Form15", true, "\\animal\\03.jpg", MenuPicture{2, 3}, {kGreen, kGreen, kRed, kGreen}},
        MarkCase{"AnimalBackgroundOther", "Form15", true, "\\flower\\02.jpg", MenuPicture{0, 2}, {kRed, kGreen, kYellow, kGreen}},
        MarkCase{"LoveBackgroundOwn", "Form16", true, "\\love\\13.jpg", MenuPicture{3, 13}, {kGreen, kGreen, kGreen, kRed}},
        MarkCase{"LoveBackgroundOther", "Form16", true, "\\animal\\03.jpg", MenuPicture{2, 3}, {kGreen, kGreen, kRed, kYellow}},
        // No collection open: the plain rule.
        MarkCase{"CollectionBackground", "Form12", true, "  \\hill&water\\04.jpg", MenuPicture{1, 4}, {kGreen, kRed, kGreen, kGreen}},
        // Nothing the menus offer: nothing written; a hover's own looks stay.
        MarkCase{"NoneEmpty", "Form12.Label3", false, "", std::nullopt, {kGreen, kGreen, kYellow, kGreen}},
        MarkCase{"NoneOtherFolder", "Form16", true, "\\background\\01.jpg", std::nullopt, {U, U, U, U}},
        MarkCase{"NoneLetterCase", "Form13", true, "\\Flower\\03.jpg", std::nullopt, {U, U, U, U}},
        MarkCase{"NoneOneDigit", "Form12", true, "\\flower\\3.jpg", std::nullopt, {U, U, U, U}},
        MarkCase{"DamagedClimbsOut", "Form12.Label1", false, "\\..\\bg\\flower\\03.jpg", std::nullopt, {kYellow, kGreen, kGreen, kGreen}},
        MarkCase{"DamagedAbsolute", "Form15", true, "/etc/passwd", std::nullopt, {U, U, U, U}},
        MarkCase{"DamagedTail", "Form14", true, "\\love\\07.jpg\\..\\..\\x", std::nullopt, {U, U, U, U}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A menu picture whose file is gone marks nothing: only a regular file below the program
// folder counts as the current background.
TEST_F(PictureMenus, AMissingPictureFileMarksNothing) {
  SetBackground("\\love\\07.jpg");
  std::filesystem::remove(folder.File("\\bg\\love\\07.jpg"));
  PaintAll(kUnwritten);
  Drive().MoveTo("Form12.Image1", 30, 30);
  ExpectPictureItems(kUnwritten);
  EXPECT_EQ(CollectionColours(), (std::array<forms::Color, 4>{U, U, U, U}));
}

struct ChoiceCase {
  const char* item;
  MenuPicture picture;
  const char* path;
  const char* file;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.item << " " << c.file; }

class Choice : public PictureMenus, public ::testing::WithParamInterface<ChoiceCase> {};

// A click loads the picture as the background, stores its path as written and marks it; the
// menus stay open and the clicked item keeps its hover box.
TEST_P(Choice, AClickMakesThePictureTheBackgroundAndMarksIt) {
  const ChoiceCase& c = GetParam();
  SetBackground(" \\background\\01.jpg ");
  Drive().MoveTo("Form12.Label" + std::to_string(c.picture.collection + 1));
  Drive().Click(c.item);
  ASSERT_TRUE(Main().MainBackground.Picture());
  EXPECT_NE(Main().MainBackground.Picture()->Now().path.find(c.file), std::string::npos);
  EXPECT_EQ(Text(BackgroundPicture), c.path);
  ExpectPictureItems(kGreen, c.picture);
  std::array<forms::Color, 4> collections{kGreen, kGreen, kGreen, kGreen};
  collections[c.picture.collection] = kRed;
  EXPECT_EQ(CollectionColours(), collections);
  EXPECT_TRUE(Shown(app->MainMenu()));
  EXPECT_TRUE(Shown(Collections()));
  EXPECT_TRUE(Shown(Submenu(c.picture.collection)));
  ExpectLook(Item(c.picture.collection, c.picture.picture), true);
}

INSTANTIATE_TEST_SUITE_P(
    Items, Choice,
    ::testing::Values(ChoiceCase{"Form13.Label10", {0, 10}, "\\flower\\10.jpg", "flower/10.jpg"},
                      ChoiceCase{
                          "Form14.Label1", {1, 1}, "\\hill&water\\01.jpg", "hill&water/01.jpg"},
                      ChoiceCase{"Form15.Label8", {2, 8}, "\\animal\\08.jpg", "animal/08.jpg"},
                      ChoiceCase{"Form16.Label7", {3, 7}, "\\love\\07.jpg", "love/07.jpg"}),
    [](const auto& info) {
      std::string name = info.param.item;
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

// A picture that does not load (gone, no picture, or too large to decode) changes nothing: the
// background, the stored path and the marks stay.
TEST_F(PictureMenus, APictureThatDoesNotLoadLeavesEverythingAsItWas) {
  SetBackground("\\flower\\01.jpg");
  Drive().MoveTo("Form12.Label4");
  const forms::PictureRef before = Main().MainBackground.Picture();
  WriteFile(folder.File("\\bg\\love\\02.jpg"), "no picture");
  std::filesystem::remove(folder.File("\\bg\\love\\03.jpg"));
  WriteFile(folder.File("\\bg\\love\\04.jpg"), ProgressiveJpegHead(8000, 6000));
  WriteFile(folder.File("\\bg\\love\\05.jpg"), BlackPng(20000, 20000));
  const auto colours = [&] {
    std::vector<forms::Color> out;
    for (int c = 0; c < 4; ++c) {
      out.push_back(Collections().CollectionItem(c).ForeColor());
      for (forms::Label* item : Submenu(c).Items()) out.push_back(item->ForeColor());
    }
    return out;
  };
  for (const char* item : {"Form16.Label2", "Form16.Label3", "Form16.Label4", "Form16.Label5"}) {
    SCOPED_TRACE(item);
    Drive().MoveTo(item);
    const auto hovered = colours();
    Drive().Click(item);
    EXPECT_EQ(Main().MainBackground.Picture(), before);
    EXPECT_EQ(Text(BackgroundPicture), "\\flower\\01.jpg");
    EXPECT_EQ(colours(), hovered);
  }
}

// The choice reaches the store file at exit and is the background of the next start.
TEST_F(PictureMenus, AChosenPictureIsTheBackgroundOfTheNextStart) {
  Drive().MoveTo("Form12.Label3");
  Drive().Click("Form15.Label6");
  Drive().Click("Form1.Label52");  // the close label
  ASSERT_TRUE(app->Ended());
  EXPECT_EQ(FileItem("12text.dll", BackgroundPicture), "\\animal\\06.jpg");
  app.reset();
  RunToFirstWindow();
  ASSERT_TRUE(Main().MainBackground.Picture());
  EXPECT_NE(Main().MainBackground.Picture()->Now().path.find("animal/06.jpg"), std::string::npos);
}

}  // namespace
}  // namespace orvenda::test
