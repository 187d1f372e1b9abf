// Renders the program icon's SVG source into PNG files of the given sizes:
//   render_icon <source.svg> <output-dir> <size>...
// writes <output-dir>/<size>x<size>/welmiar.png for each size (32-bit ARGB,
// transparent outside the picture).  Exit status 1 on any failure.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <source.svg> <output-dir> <size>...\n", argv[0]);
    return 1;
  }
  QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || size <= 0 || size > 4096) {
      std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
      return 1;
    }
    const QString dir = QStringLiteral("%1/%2x%2").arg(outDir).arg(size);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!QDir().mkpath(dir) || !image.save(dir + QStringLiteral("/welmiar.png"), "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write into %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
