// Pictures are read once per file and shared: the seven menu skins, the course-reminder window's
// skin and the main window's background all hold one picture when the settings name one file.
#include <map>
#include <string>

#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/picture_collection_menu.h"
#include "password/password_menu.h"
#include "reminders/course_reminder.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

class SharedPictures : public StartedProgram {
 protected:
  // How often each picture file was read, by its path.
  std::map<std::string, int> Reads() const {
    std::map<std::string, int> reads;
    for (const auto& e : world.EffectsOf("picture")) ++reads[e.detail];
    return reads;
  }
  std::vector<forms::Image*> Skins() {
    return {&app->CourseReminder().SkinImage,
            &app->MainMenu().SkinImage,
            &app->PictureCollectionMenu().SkinImage,
            &app->FlowerMenu().SkinImage,
            &app->LandscapeMenu().SkinImage,
            &app->AnimalMenu().SkinImage,
            &app->LoveMenu().SkinImage,
            &app->PasswordMenu().SkinImage};
  }
};

TEST_F(SharedPictures, ItemsTwentyFortyTwoAndFortyThreeOnOneFileReadItOnce) {
  SetText(orvenda::text::BackgroundPicture, "\\flower\\03.jpg");
  SetText(orvenda::text::CourseReminderPicture, " \\bg\\flower\\03.jpg");
  SetText(orvenda::text::MenuSkinPicture, "\\bg\\flower\\03.jpg ");
  StartAndRoute();
  const std::string file = folder.Text() + "\\bg\\flower\\03.jpg";
  EXPECT_EQ(Reads()[file], 1);
  const forms::PictureRef background = Main().MainBackground.Picture();
  ASSERT_TRUE(background);
  EXPECT_EQ(background->Now().path, folder.File("\\bg\\flower\\03.jpg").string());
  for (forms::Image* skin : Skins()) EXPECT_EQ(skin->Picture(), background) << skin->Name();
}

TEST_F(SharedPictures, EveryPictureFileOfTheStartIsReadOnce) {
  // As installed: skins of their own, the background, the splash's pictures, cursors and icons.
  StartAndRoute();
  const auto reads = Reads();
  EXPECT_GE(reads.size(), 4u);
  for (const auto& [path, count] : reads) EXPECT_EQ(count, 1) << path;
  const forms::PictureRef skin = app->MainMenu().SkinImage.Picture();
  ASSERT_TRUE(skin);
  for (forms::Image* image : Skins()) {
    if (image != &app->CourseReminder().SkinImage) {
      EXPECT_EQ(image->Picture(), skin) << image->Name();
    }
  }
}

}  // namespace
}  // namespace orvenda::test
