// Sound through the OrvendaSound.so module: the first sound that has to play loads it from the
// folder the sound was given, once, and it stays; a module that cannot be used keeps sound
// silent for the rest of the run and is not looked for again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "headless/temp_folder.h"
#include "qtview/sound.h"
#include "view_fixture.h"

namespace orvenda::view_test {
namespace {

const fs::path kModule = fs::path(ORV_PROGRAM_FOLDER) / "OrvendaSound.so";
const std::string kStartWav = std::string(ORV_PROGRAM_FOLDER) + "\\Start.wav";
const std::string kMissingWav = std::string(ORV_PROGRAM_FOLDER) + "\\missing.wav";

// Whether any part of the file is mapped into this process.
bool Mapped(const fs::path& file) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(" " + file.string()) != std::string::npos) return true;
  return false;
}

// Puts the program folder's module into the folder (in place of what was there).
void PutRealModule(const fs::path& folder) {
  fs::remove(folder / "OrvendaSound.so");
  fs::copy_file(kModule, folder / "OrvendaSound.so");
}

class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TheApplication(); }
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kModule)) << "the program folder has no sound module";
    ASSERT_TRUE(fs::exists(fs::path(ORV_PROGRAM_FOLDER) / "Start.wav"));
  }
};

TEST_F(SoundTest, TheFirstSoundThatPlaysLoadsTheModuleFromItsFolderAndKeepsIt) {
  const struct {
    const char* what;
    std::function<void(qtview::QtSound&)> first;
  } cases[] = {
      {"a file", [](qtview::QtSound& s) { s.Play(kStartWav); }},
      {"a beep", [](qtview::QtSound& s) { s.Beep(1760, 200); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    headless::TempProgramFolder folder;
    PutRealModule(folder.Path());
    const fs::path module = fs::canonical(folder.Path() / "OrvendaSound.so");
    {
      qtview::QtSound sound(folder.Path());
      // Nothing to play needs no module.
      sound.Play(kMissingWav);
      sound.Beep(0, 200);
      sound.Beep(1760, 0);
      sound.Beep(-5, 200);
      Settle();
      EXPECT_FALSE(Mapped(module));

      c.first(sound);
      EXPECT_TRUE(Mapped(module));
      // With or without an audio output: sounds replace each other, the beep plays beside.
      sound.Play(kStartWav);
      sound.Beep(1760, 200);
      sound.Play(kStartWav);
      sound.Beep(440, 50);
      Settle();
    }
    // The player went with the sound; the module is never unloaded.
    Settle();
    EXPECT_TRUE(Mapped(module));
  }
}

TEST_F(SoundTest, AModuleThatCannotBeUsedKeepsSoundSilentAndIsNotLookedForAgain) {
  const fs::path start = fs::current_path();
  const struct {
    const char* what;
    std::function<void(const fs::path&)> prepare;
    // The folder the sound is given; for a relative one the current folder is changed.
    bool relative;
  } cases[] = {
      {"no module", [](const fs::path&) {}, false},
      {"not a library",
       [](const fs::path& f) { std::ofstream(f / "OrvendaSound.so") << "not a library\n"; }, false},
      {"another version",
       [](const fs::path& f) { fs::copy_file(ORV_OTHER_VERSION_SOUND, f / "OrvendaSound.so"); },
       false},
      {"a folder relative to the current one", PutRealModule, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    headless::TempProgramFolder folder;
    const fs::path real = fs::canonical(folder.Path());
    c.prepare(real);
    fs::path given = real;
    if (c.relative) {
      fs::current_path(real.parent_path());
      given = real.filename();
    }
    {
      qtview::QtSound sound(given);
      sound.Play(kStartWav);
      sound.Beep(1760, 200);
      Settle();
      // A usable module now in its place is not loaded by the sounds that follow.
      PutRealModule(real);
      sound.Play(kStartWav);
      sound.Beep(1760, 200);
      sound.Play(kStartWav);
      Settle();
      EXPECT_FALSE(Mapped(real / "OrvendaSound.so"));
    }
    fs::current_path(start);
  }
}

}  // namespace
}  // namespace orvenda::view_test
