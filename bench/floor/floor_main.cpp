// The floor of the idle comparison: the least a Qt 6 Widgets program of the main program's kind
// costs while it sits on the desktop, in the same style and fonts as the programs' view.
//
//   (no argument)  one borderless window of the main window's size (721 by 481 pixels) with a
//                  label that shows the date and time where the main window's clock line lies,
//                  in its words, set once a second;
//   --mini         the mini window's kind: a borderless elliptic window of 242 by 145 pixels,
//                  always on top, with the clock label where the mini window has it, wrapped
//                  to its width, set once a second;
//   --hover        the main window's kind with a grid of seven days by five periods where the
//                  grid cells of the main window lie; the cell under the pointer writes the main
//                  window's hint for it into a status label. (It does not colour the cell under
//                  the pointer, as the main window does.)
// Nothing else runs.
#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

namespace {

// The families the view puts behind 宋体, its default font, at 9 points on a 96-dpi screen,
// drawn from the Song face's bitmaps as the view draws it.
const QStringList kSongFamilies = {"AR PL UMing CN",          "AR PL SungtiL GB",
                                   "WenQuanYi Zen Hei Sharp", "WenQuanYi Zen Hei",
                                   "Noto Sans CJK SC",        "Droid Sans Fallback"};

QFont DefaultFont() {
  QFont font;
  font.setFamilies(QStringList{QString::fromUtf8("宋体")} + kSongFamilies);
  font.setPixelSize(12);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The clock texts of the two windows: "<*>现在是：2026年12月07日 星期一 10:00:00" on the main
// window, "2026年12月7日 星期一 10:00:00" on the mini window.
QString ClockText(bool mini) {
  static const char* const kWeekdays[] = {"星期一", "星期二", "星期三", "星期四",
                                          "星期五", "星期六", "星期日"};
  const QDateTime now = QDateTime::currentDateTime();
  const QString date =
      now.toString(QString::fromUtf8(mini ? "yyyy年M月d日" : "<*>现在是：yyyy年MM月dd日"));
  return date + ' ' + QString::fromUtf8(kWeekdays[now.date().dayOfWeek() - 1]) + ' ' +
         now.toString("hh:mm:ss");
}

// The grid cells of the main window, in its window's pixels: seven days 64 pixels apart from
// x 232, five periods 40 pixels apart from y 152, each cell 65 by 17 pixels (bench/idle_report.sh
// moves the pointer over their centres in both programs).
constexpr int kGridLeft = 232, kGridTop = 152, kDayStep = 64, kPeriodStep = 40;
constexpr int kCellWidth = 65, kCellHeight = 17;

class HoverWindow : public QWidget {
 public:
  HoverWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setMouseTracking(true);
    status_.setGeometry(0, 464, 449, 17);
    for (int day = 0; day < 7; ++day) {
      for (int period = 0; period < 5; ++period) {
        auto* cell = new QLabel(this);
        cell->setGeometry(kGridLeft + day * kDayStep, kGridTop + period * kPeriodStep, kCellWidth,
                          kCellHeight);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
      }
    }
  }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint() - QPoint(kGridLeft, kGridTop);
    const int day = p.x() / kDayStep, period = p.y() / kPeriodStep;
    const bool inGrid = p.x() >= 0 && p.y() >= 0 && day < 7 && period < 5 &&
                        p.x() - day * kDayStep < kCellWidth &&
                        p.y() - period * kPeriodStep < kCellHeight;
    static const char* const kWeekdays[] = {"星期一", "星期二", "星期三", "星期四",
                                            "星期五", "星期六", "星期日"};
    static const char* const kPeriods[] = {"1--2", "3--4", "5--6", "7--8", "9--10"};
    const QString text = inGrid ? QString::fromUtf8("^_^您可以单击，修改") +
                                      QString::fromUtf8(kWeekdays[day]) + kPeriods[period] +
                                      QString::fromUtf8("节课的科目")
                                : QString::fromUtf8("^_^右击可打开菜单");
    if (status_.text() != text) status_.setText(text);
  }

 private:
  QLabel status_{this};
};

void Centre(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->geometry().center() - window.rect().center());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication::setApplicationName("OrvendaFloor");
  QApplication app(argc, argv);
  QFont::insertSubstitutions(QString::fromUtf8("宋体"), kSongFamilies);
  if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
  QApplication::setFont(DefaultFont());
  const bool mini = argc > 1 && std::strcmp(argv[1], "--mini") == 0;
  const bool hover = argc > 1 && std::strcmp(argv[1], "--hover") == 0;

  std::unique_ptr<QWidget> window =
      hover ? std::make_unique<HoverWindow>()
            : std::make_unique<QWidget>(
                  nullptr, mini ? Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint
                                : Qt::FramelessWindowHint);
  window->setWindowTitle("Orvenda floor");
  QLabel clock(window.get());
  if (mini) {
    window->setFixedSize(242, 145);
    window->setMask(QRegion(0, 0, 240, 140, QRegion::Ellipse));
    clock.setGeometry(48, 112, 145, 33);
    clock.setWordWrap(true);
    clock.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  } else {
    window->setFixedSize(721, 481);
    clock.setGeometry(448, 464, 273, 17);
  }
  Centre(*window);
  clock.setText(ClockText(mini));

  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &clock,
                   [&clock, mini] { clock.setText(ClockText(mini)); });
  tick.start(1000);

  window->show();
  return QApplication::exec();
}
