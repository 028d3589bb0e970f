// Not a test: shows the window with the default schedule and the chart beside
// it, as a user who opened it sees them, and writes the whole screen as a PNG
// image (docs/), e.g. on a virtual display of a projector's size:
//   xvfb-run -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb qt_screen_image <file.png>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

#include "core/extended.h"
#include "qt/locale_settings.h"
#include "qt/tform1_qt.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qt_screen_image <file.png>\n");
        return 2;
    }
    core::ApplyArithmeticRules();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    TForm1 form(qtui::UserFormatSettings(), TForm1::UserSurroundings());
    form.show();
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    form.OpenChart();
    // Time for the windows to be mapped and painted.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG");
    std::printf("screen %dx%d %s\n", QGuiApplication::primaryScreen()->size().width(),
                QGuiApplication::primaryScreen()->size().height(), saved ? "saved" : "NOT saved");
    return saved ? 0 : 1;
}
