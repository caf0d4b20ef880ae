// The pictures the windows' designs name: which pointer each control shows (the file and the hot
// spot it brings) and the alarm window's clock; and that the program does without those of them
// that start-up does not require.
#include <string>

#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

// Whether a picture was read from the file of that backslash name below the program folder.
bool ReadFrom(const forms::PictureRef& picture, std::string name) {
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  const std::string& path = picture->Now().path;
  return path.size() >= name.size() &&
         path.compare(path.size() - name.size(), name.size(), name) == 0;
}

struct PointerCase {
  const char* control;  // "Form1.Label52"
  const char* file;     // below the program folder
  int hotX, hotY;
};

// The two-colour hands: the grid's at (6, 0), the links' and buttons' at (10, 3), the course
// editor's help link's own; the sixteen-colour hand at (12, 1).
const PointerCase kPointers[] = {
    {"Form1.Label1", "\\cur&ico\\GRIDHAND.cur", 6, 0},
    {"Form1.Label35", "\\cur&ico\\GRIDHAND.cur", 6, 0},
    {"Form1.Label36", "\\cur&ico\\GRIDHAND.cur", 6, 0},
    {"Form1.Label40", "\\cur&ico\\GRIDHAND.cur", 6, 0},
    {"Form1.Label41", "\\cur&ico\\GRIDHAND.cur", 6, 0},
    {"Form1.Label42", "\\cur&ico\\GRIDHAND.cur", 6, 0},
    {"Form1.Label52", "\\cur&ico\\point.cur", 12, 1},
    {"Form1.Label91", "\\cur&ico\\point.cur", 12, 1},
    {"Form10.Label30", "\\cur&ico\\H_POINT.cur", 10, 3},
    {"Form10.Label31", "\\cur&ico\\H_POINT.cur", 10, 3},
    {"Form10.Label32", "\\cur&ico\\H_POINT.cur", 10, 3},
    {"Form10.Label22", "\\cur&ico\\HELPHAND.cur", 10, 3},
    {"Form5.Label4", "\\cur&ico\\point.cur", 12, 1},
    {"Form8.Image2", "\\cur&ico\\H_POINT.cur", 10, 3},
    {"Form8.Image3", "\\cur&ico\\H_POINT.cur", 10, 3},
};

class DesignPictures : public StartedProgram {
 protected:
  forms::Control& ControlNamed(const std::string& name) {
    const size_t dot = name.find('.');
    forms::Form* form = app->FindForm(name.substr(0, dot));
    if (!form) throw std::runtime_error("no window " + name);
    forms::Control* control = form->FindControl(name.substr(dot + 1));
    if (!control) throw std::runtime_error("no control " + name);
    return *control;
  }
};

TEST_F(DesignPictures, EachControlShowsTheHandItsDesignNames) {
  StartAndRoute();
  for (const PointerCase& c : kPointers) {
    SCOPED_TRACE(c.control);
    forms::PictureRef icon;
    forms::MousePointer pointer{};
    Do([&] {
      forms::Control& control = ControlNamed(c.control);
      icon = control.MouseIcon();
      pointer = control.MousePointer();
    });
    EXPECT_EQ(pointer, forms::MousePointer::Custom);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(ReadFrom(icon, c.file)) << icon->Now().path;
    EXPECT_EQ(icon->Now().kind, forms::PictureKind::Cursor);
    EXPECT_EQ(icon->Now().hotX, c.hotX);
    EXPECT_EQ(icon->Now().hotY, c.hotY);
  }
}

TEST_F(DesignPictures, TheAlarmWindowShowsItsClock) {
  StartAndRoute();
  forms::PictureRef clock;
  Do([&] { clock = app->AlarmWindow().ClockIcon.Picture(); });
  ASSERT_TRUE(clock);
  EXPECT_TRUE(ReadFrom(clock, "\\icons\\Clock.ico")) << clock->Now().path;
  EXPECT_EQ(clock->Now().kind, forms::PictureKind::Icon);
  EXPECT_EQ(clock->Now().widthPx, 32);
  EXPECT_EQ(clock->Now().heightPx, 32);
}

// Start-up requires the six cursor and icon files only: without the grid's and the help link's
// hands and the clock the program starts as usual, and those controls show the plain pointer.
TEST_F(DesignPictures, TheProgramStartsWithoutThePicturesStartUpDoesNotRequire) {
  for (const char* name :
       {"\\cur&ico\\GRIDHAND.cur", "\\cur&ico\\HELPHAND.cur", "\\icons\\Clock.ico"})
    ASSERT_TRUE(std::filesystem::remove(folder.File(name))) << name;
  StartAndRoute();
  EXPECT_TRUE(Shown(Main()));
  EXPECT_TRUE(world.boxes.empty());
  forms::PictureRef gridHand, clock;
  Do([&] {
    gridHand = Main().GridCell(0).MouseIcon();
    clock = app->AlarmWindow().ClockIcon.Picture();
  });
  EXPECT_FALSE(gridHand);
  EXPECT_FALSE(clock);
  EXPECT_TRUE(Main().CloseLabel.MouseIcon());
}

}  // namespace
}  // namespace orvenda::test
