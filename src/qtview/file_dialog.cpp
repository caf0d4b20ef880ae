#include "qtview/file_dialog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <cstring>
#include <utility>

namespace orvenda::qtview {

namespace {

// Qt 6 asks for the kinds of entries a file dialog lists ("Folder", "Drive") under a context
// its Chinese translation does not hold; these are the words that translation gives them in
// the file dialog's own context.
class MissingPlatformTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    static constexpr std::pair<const char*, const char*> kWords[] = {
        {"Folder", "文件夹"},     {"File Folder", "文件夹"}, {"Drive", "驱动器"}, {"File", "文件"},
        {"Shortcut", "快捷方式"}, {"Alias", "别名"},         {"Unknown", "未知"}};
    if (!context || !source || std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
    for (const auto& [english, chinese] : kWords)
      if (std::strcmp(source, english) == 0) return QString::fromUtf8(chinese);
    return {};
  }
};

// The columns of the file dialog's detail view.
enum Column { kName = 0, kSize = 1, kType = 2, kDate = 3 };

// Qt's file list writes sizes and dates in the system's language, whatever the program's; this
// writes them in the programs' (the default locale).
class ProgramsLanguageColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    QVariant shown = QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid()) return shown;
    const QModelIndex source = mapToSource(index);
    // A folder shows no size.
    if (index.column() == kSize && !shown.toString().isEmpty())
      return QLocale().formattedDataSize(files->size(source));
    if (index.column() == kDate)
      return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    return shown;
  }
};

// The room windows have on the screen of `owner` (of the pointer without one).
QRect RoomFor(const QWidget* owner) {
  QScreen* screen = owner ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins FrameMargins(const QWidget& w) {
  const QRect frame = w.frameGeometry();
  const QRect client = w.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The frame the window manager draws around the dialog; before it has one, the owner's.
QMargins FrameOf(const QWidget& dialog, const QWidget* owner) {
  const QMargins own = FrameMargins(dialog);
  if (!own.isNull() || !owner || !owner->isVisible()) return own;
  return FrameMargins(*owner);
}

// At most as large as the screen holds with its frame; centred over the owner's frame, moved in
// as far as it takes to lie wholly on the screen. Returns the frame it reckoned with.
QMargins Place(QWidget& dialog, const QWidget* owner) {
  const QRect room = RoomFor(owner);
  const QMargins frame = FrameOf(dialog, owner);
  const QSize size =
      dialog.size().boundedTo(room.size().shrunkBy(frame)).expandedTo(dialog.minimumSize());
  if (size != dialog.size()) dialog.resize(size);
  QRect outer(QPoint(), size.grownBy(frame));
  outer.moveCenter(owner ? owner->frameGeometry().center() : room.center());
  outer.moveLeft(std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width())));
  outer.moveTop(std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height())));
  dialog.move(outer.topLeft());  // a window's position is that of its frame
  return frame;
}

// Fits each column to what it shows and to its title, with a letter's room to keep it apart
// from the next (the name column keeps at least the room it has), and returns the width the list
// needs to show them all whole, a vertical scroll bar beside them.
int FitColumns(QTreeView& view) {
  QHeaderView& header = *view.header();
  const QAbstractItemView& list = view;
  const int gap = view.fontMetrics().averageCharWidth();
  int total = 0;
  for (int c = 0; c < header.count(); ++c) {
    if (header.isSectionHidden(c)) continue;
    int width = std::max(list.sizeHintForColumn(c) + gap, header.sectionSizeHint(c));
    if (c == kName) width = std::max(width, header.sectionSize(c));
    header.resizeSection(c, width);
    total += width;
  }
  return total + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
}

// Keeps the dialog where it belongs while it opens: placed again once the window manager has
// framed it (until then it reckons with the owner's frame, which may differ), and once its
// folder is listed its columns fitted and, the first time, the dialog grown as far as the screen
// allows to show them whole, then placed again. What the screen cannot hold is taken from the
// name column. Later folders get their columns fitted; the dialog stays as a person left it.
class Fitting : public QObject {
 public:
  Fitting(QFileDialog& dialog, QTreeView& view, QFileSystemModel& files, QWidget* owner)
      : QObject(&dialog), dialog_(dialog), view_(view), files_(files), owner_(owner) {
    reckoned_ = Place(dialog, owner);
    dialog.installEventFilter(this);
    connect(&files, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
      if (QDir(path) == QDir(files_.rootPath())) Fit();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!framed_ && watched == &dialog_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
      const QMargins frame = FrameMargins(dialog_);
      if (!frame.isNull()) {
        framed_ = true;
        if (frame != reckoned_) reckoned_ = Place(dialog_, owner_);
      }
    }
    return false;
  }

 private:
  void Fit() {
    const int missing = FitColumns(view_) - view_.maximumViewportSize().width();
    int grown = 0;
    if (!listed_) {
      listed_ = true;
      const int before = dialog_.width();
      if (missing > 0) dialog_.resize(before + missing, dialog_.height());
      reckoned_ = Place(dialog_, owner_);
      grown = dialog_.width() - before;
    }
    if (missing > grown) {
      QHeaderView& header = *view_.header();
      header.resizeSection(kName, std::max(header.sectionSizeHint(kName),
                                           header.sectionSize(kName) - (missing - grown)));
    }
  }

  QFileDialog& dialog_;
  QTreeView& view_;
  QFileSystemModel& files_;
  QPointer<QWidget> owner_;
  QMargins reckoned_;
  bool framed_ = false;
  bool listed_ = false;
};

}  // namespace

void SpeakTheProgramsLanguage(QCoreApplication& app) {
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(chinese);
  auto* platformTexts = new QTranslator(&app);
  if (platformTexts->load(chinese, "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(platformTexts);
  QCoreApplication::installTranslator(new MissingPlatformTexts(&app));
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(const QString& caption, const QString& folder,
                                                const QStringList& nameFilters, QWidget* owner) {
  auto dialog = std::make_unique<QFileDialog>(nullptr, caption, folder, nameFilters.join(";;"));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setWindowModality(Qt::ApplicationModal);
  auto* columns = new ProgramsLanguageColumns(dialog.get());
  dialog->setProxyModel(columns);
  auto* files = qobject_cast<QFileSystemModel*>(columns->sourceModel());
  auto* view = dialog->findChild<QTreeView*>("treeView");
  if (files && view)
    new Fitting(*dialog, *view, *files, owner);
  else
    Place(*dialog, owner);
  return dialog;
}

}  // namespace orvenda::qtview
