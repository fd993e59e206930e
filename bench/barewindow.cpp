// A bare Qt window for the benchmark: a window of the given size with a few
// dozen captions and edit fields, signalling its first show (firstexpose.h).
//
//   karteno_barewindow WIDTHxHEIGHT

#include "firstexpose.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    int width = 540;
    int height = 290;
    if (argc == 2 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;

    QWidget window;
    window.setWindowTitle(QStringLiteral("バー"));
    window.setFixedSize(width, height);
    // 13 edit fields with their captions and 24 result captions, in columns.
    const QString captions[] = {QStringLiteral("クレーン自重"), QStringLiteral("ホイスト自重"),
                                QStringLiteral("吊荷荷重"), QStringLiteral("支持間距離")};
    const int rowHeight = 22;
    const int rows = std::max(1, (height - 8) / rowHeight);
    for (int k = 0; k < 13; ++k) {
        const int x = 4 + (k / rows) * 250;
        const int y = 4 + (k % rows) * rowHeight;
        auto *label = new QLabel(captions[k % 4] + QString::number(k + 1), &window);
        label->setGeometry(x, y, 110, 20);
        auto *edit = new QLineEdit(&window);
        edit->setGeometry(x + 112, y, 90, 20);
    }
    for (int k = 0; k < 24; ++k) {
        const int x = 250 + (k / rows) * 140;
        const int y = 4 + (k % rows) * rowHeight;
        auto *panel = new QLabel(QStringLiteral("%1 kN").arg(k * 1.25), &window);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setGeometry(x, y, 130, 20);
    }
    karteno::bench::signalFirstExpose(&window);
    window.show();
    return QApplication::exec();
}
