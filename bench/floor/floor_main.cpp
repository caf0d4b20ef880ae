// The floor of the idle comparison: the least a Qt 6 Widgets program of the main window's kind
// costs while it sits on the desktop. One borderless window of the main window's size (721 by 481
// pixels), the same style and fonts as the programs' view, and a label that shows the time, set
// once a second. Nothing else runs.
#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

namespace {

// The families the view puts behind 宋体, its default font, at 9 points on a 96-dpi screen.
const QStringList kSongFamilies = {"WenQuanYi Zen Hei Sharp", "WenQuanYi Zen Hei",
                                   "Noto Sans CJK SC", "Droid Sans Fallback"};

QFont DefaultFont() {
  QFont font;
  font.setFamilies(QStringList{QString::fromUtf8("宋体")} + kSongFamilies);
  font.setPixelSize(12);
  return font;
}

QString ClockText() {
  return QDateTime::currentDateTime().toString(QString::fromUtf8("yyyy年M月d日 hh:mm:ss"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication::setApplicationName("OrvendaFloor");
  QApplication app(argc, argv);
  QFont::insertSubstitutions(QString::fromUtf8("宋体"), kSongFamilies);
  if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
  QApplication::setFont(DefaultFont());

  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setWindowTitle("Orvenda floor");
  window.setFixedSize(721, 481);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->geometry().center() - window.rect().center());

  QLabel clock(&window);
  clock.setGeometry(16, 448, 320, 20);
  clock.setText(ClockText());

  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &clock, [&clock] { clock.setText(ClockText()); });
  tick.start(1000);

  window.show();
  return QApplication::exec();
}
