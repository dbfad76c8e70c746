// Writes one of the program's pictures as the program rasterises it, for the
// end-to-end checks to compare screenshots with:
//   mrkuz-test-rasterise RESOURCE WIDTH HEIGHT RATIO OUT.png
#include "Picture.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fputs("usage: mrkuz-test-rasterise RESOURCE WIDTH HEIGHT RATIO OUT.png\n", stderr);
        return 2;
    }
    const QSize size(QString(argv[2]).toInt(), QString(argv[3]).toInt());
    const QPixmap pixmap =
        mrkuz::ui::prepared(QString::fromLocal8Bit(argv[1]), size, QString(argv[4]).toDouble());
    return pixmap.toImage().save(QString::fromLocal8Bit(argv[5])) ? 0 : 1;
}
