// The fixture of the end-to-end runs of the real main program: a fresh copy of the program folder
// with the installation's first files, a scratch folder whose "rt" is the program's runtime
// folder, and the store's items by file and number.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "support/shipped_folder.h"

namespace orvenda::test {

class ProgramFolderRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
    std::filesystem::create_directory(Runtime());
    std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
  }
  std::filesystem::path Runtime() const { return runtime.Path() / "rt"; }
  std::vector<std::string> Items(const std::string& file) const {
    return desktop::ReadLineList(folder.File("\\" + file));
  }
  void SetItem(const std::string& file, int item, const std::string& value) {
    auto items = Items(file);
    if (item >= static_cast<int>(items.size())) items.resize(item + 1);
    items[item] = value;
    desktop::WriteLineList(folder.File("\\" + file), items);
  }

  ShippedProgramFolder folder;
  headless::TempProgramFolder runtime;
};

}  // namespace orvenda::test
