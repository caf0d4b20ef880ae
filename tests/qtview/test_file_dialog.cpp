// The open-file dialog as the programs show it, built by the function the programs use, on a
// system whose language is not Chinese: every word and date in it is Chinese, its columns show
// what they hold whole, and it lies centred over the window that opens it, wholly on the screen.
//
// The system's language is read once in a process: each case sets it before the application
// starts, as it runs alone under ctest; a case that finds another language in force is skipped.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <filesystem>
#include <ostream>

#include "headless/temp_folder.h"
#include "qtview/file_dialog.h"
#include "view_fixture.h"

namespace orvenda::view_test {
namespace {

using qtview::Q;
using qtview::S;

struct SystemLanguage {
  const char* variable;  // LANG or LC_ALL
  const char* value;
  const char* locale;  // the name Qt gives the system's locale then
};

void PrintTo(const SystemLanguage& language, std::ostream* os) {
  *os << language.variable << "=" << language.value;
}

std::string At(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

bool HasHan(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.script() == QChar::Script_Han; });
}

class FileDialogRun : public ::testing::TestWithParam<SystemLanguage> {
 protected:
  void SetUp() override {
    for (const char* v : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LANG", "LANGUAGE"})
      ::unsetenv(v);
    ::setenv(GetParam().variable, GetParam().value, 1);
    // Qt's dialog keeps its state among the user's settings: these runs keep theirs apart.
    ::setenv("XDG_CONFIG_HOME", (settings.Path() / "config").c_str(), 1);
    TheApplication();
    if (QLocale::system().name() != QString::fromLatin1(GetParam().locale))
      GTEST_SKIP() << "the system's language of this process is " << S(QLocale::system().name())
                   << ": run this case alone, as ctest does";

    // A folder, a picture of 24000 bytes last written on 13 December 2026 at 14:38:09, and one
    // whose name is longer than the name column at first.
    std::filesystem::create_directory(folder.Path() / "照片");
    ASSERT_NO_FATAL_FAILURE(Picture("a.jpg"));
    ASSERT_NO_FATAL_FAILURE(Picture(kLongName));
  }

  void Picture(const QString& name) {
    QFile picture(Q(folder.Text()) + "/" + name);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray(24000, '\0'));
    ASSERT_TRUE(picture.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(14, 38, 9)),
                                    QFileDevice::FileModificationTime));
  }

  // The dialog the picture buttons open, over `owner`, shown; its list in detail view.
  void Open(QWidget* owner) {
    dialog = qtview::MakeOpenFileDialog(QString::fromUtf8("打开"), Q(folder.Text()),
                                        qtview::NameFilters("图片|*.jpg;*.gif"), owner);
    dialog->show();
    view = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
  }

  // What the list shows of an entry in a column; empty until it is listed.
  QString Shown(const QString& name, int column) const {
    const QAbstractItemModel& model = *view->model();
    for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
      if (model.index(row, 0, view->rootIndex()).data().toString() == name)
        return model.index(row, column, view->rootIndex()).data().toString();
    return {};
  }

  // The width column `c` needs for what it shows and its title.
  int ContentWidth(int c) const {
    const QAbstractItemView& list = *view;
    return std::max(list.sizeHintForColumn(c), view->header()->sectionSizeHint(c));
  }
  // Whether each column is at least as wide as it needs and all lie within the list.
  bool ColumnsWhole() const {
    for (int c = 0; c < view->header()->count(); ++c)
      if (view->header()->sectionSize(c) < ContentWidth(c)) return false;
    return view->horizontalScrollBar()->maximum() == 0;
  }

  bool Listed() const {
    return !Shown("a.jpg", 3).isEmpty() && !Shown(kLongName, 3).isEmpty() &&
           !Shown("照片", 2).isEmpty();
  }

  const QString kLongName = QString::fromUtf8("春天公园里盛开的樱花和远处的山峦与湖水的倒影.jpg");

  headless::TempProgramFolder folder, settings;
  std::unique_ptr<QFileDialog> dialog;
  QTreeView* view = nullptr;
};

TEST_P(FileDialogRun, EveryWordAndDateIsChineseAndEveryColumnShowsWhole) {
  QWidget owner;
  owner.setGeometry(200, 150, 400, 300);
  owner.show();
  ASSERT_NO_FATAL_FAILURE(Open(&owner));
  ASSERT_TRUE(RunUntil([&] { return Listed(); }));

  EXPECT_EQ(S(Shown("照片", 2)), "文件夹");
  EXPECT_EQ(S(Shown("a.jpg", 1)), "23.44 KiB");
  EXPECT_EQ(S(Shown("a.jpg", 3)), "2026/12/13 14:38");
  for (int c = 0; c < 4; ++c)
    EXPECT_TRUE(HasHan(view->model()->headerData(c, Qt::Horizontal).toString())) << "column " << c;
  // The labels, buttons, their tips and the actions of the list's context menu.
  QStringList words;
  for (const QLabel* label : dialog->findChildren<QLabel*>())
    if (label->isVisible()) words << label->text();
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisible()) words << button->text() << button->toolTip();
  for (const QAction* action : dialog->findChildren<QAction*>()) words << action->text();
  words.removeAll(QString());
  for (const QString& word : words) EXPECT_TRUE(HasHan(word)) << S(word);

  EXPECT_TRUE(RunUntil([&] { return ColumnsWhole(); }));
  const QHeaderView& header = *view->header();
  for (int c = 0; c < header.count(); ++c)
    EXPECT_GE(header.sectionSize(c), ContentWidth(c)) << "column " << c;
}

// A name longer than the screen holds: the dialog grows as wide as the screen, its size, type and
// date columns whole, and the name column takes what is left.
TEST_P(FileDialogRun, ANameTooLongForTheScreenIsCutAndTheOtherColumnsShowWhole) {
  QString tooLong;
  while (tooLong.size() < 80) tooLong += QString::fromUtf8("很长的名字");
  ASSERT_NO_FATAL_FAILURE(Picture(tooLong + ".jpg"));
  QWidget owner;
  owner.setGeometry(200, 150, 400, 300);
  owner.show();
  ASSERT_NO_FATAL_FAILURE(Open(&owner));
  ASSERT_TRUE(RunUntil([&] { return Listed() && !Shown(tooLong + ".jpg", 3).isEmpty(); }));
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const auto asWideAsTheScreen = [&] {
    const QRect frame = dialog->frameGeometry();
    return frame.left() == room.left() && frame.right() == room.right() && room.contains(frame);
  };
  EXPECT_TRUE(RunUntil(asWideAsTheScreen)) << At(dialog->frameGeometry().topLeft()) << " to "
                                           << At(dialog->frameGeometry().bottomRight());
  EXPECT_TRUE(RunUntil([&] { return view->horizontalScrollBar()->maximum() == 0; }));
  const QHeaderView& header = *view->header();
  for (int c = 1; c < header.count(); ++c)
    EXPECT_GE(header.sectionSize(c), ContentWidth(c)) << "column " << c;
  EXPECT_LT(header.sectionSize(0), ContentWidth(0));
}

INSTANTIATE_TEST_SUITE_P(NotChinese, FileDialogRun,
                         ::testing::Values(SystemLanguage{"LANG", "C", "C"},
                                           SystemLanguage{"LANG", "en_US.UTF-8", "en_US"},
                                           SystemLanguage{"LC_ALL", "de_DE.UTF-8", "de_DE"}),
                         [](const auto& info) {
                           std::string name = info.param.locale;
                           std::erase(name, '_');
                           return name;
                         });

// Where the owner lies on the screen: the dialog centred over it, or moved in until it lies
// wholly on the screen.
enum class Expected { Centred, AtTopLeft, AtBottomRight };
struct Owner {
  QRect place;  // relative to the screen's room: negative from its right or bottom edge
  Expected expected;
};

class FileDialogPlace : public FileDialogRun {};

TEST_P(FileDialogPlace, TheDialogLiesCentredOverItsOwnerAndWhollyOnTheScreen) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Owner& o : {Owner{QRect(200, 150, 400, 300), Expected::Centred},
                         Owner{QRect(0, 0, 200, 100), Expected::AtTopLeft},
                         Owner{QRect(-200, -100, 200, 100), Expected::AtBottomRight}}) {
    QRect place = o.place;
    if (place.left() < 0) place.moveLeft(room.right() + 1 + place.left());
    if (place.top() < 0) place.moveTop(room.bottom() + 1 + place.top());
    QWidget owner;
    owner.setGeometry(place);
    owner.show();
    ASSERT_NO_FATAL_FAILURE(Open(&owner));
    // Listed and fitted, the dialog has its final size (the other case checks the fit).
    RunUntil([&] { return Listed() && ColumnsWhole(); });
    Settle();
    const QRect frame = dialog->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << At(frame.topLeft()) << " to " << At(frame.bottomRight());
    switch (o.expected) {
      case Expected::Centred:
        EXPECT_LE((frame.center() - owner.frameGeometry().center()).manhattanLength(), 1)
            << At(frame.center()) << " over " << At(owner.frameGeometry().center());
        break;
      case Expected::AtTopLeft:
        EXPECT_EQ(At(frame.topLeft()), At(room.topLeft()));
        break;
      case Expected::AtBottomRight:
        EXPECT_EQ(At(frame.bottomRight()), At(room.bottomRight()));
        break;
    }
    dialog.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(English, FileDialogPlace,
                         ::testing::Values(SystemLanguage{"LANG", "C", "C"}),
                         [](const auto&) { return std::string("C"); });

}  // namespace
}  // namespace orvenda::view_test
