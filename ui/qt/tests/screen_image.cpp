// Not a test: shows the window with the default schedule and the chart beside
// it (or, with "solver", the solver solved for its defaults), as a user who
// opened it sees them, and writes the whole screen (the solver: the two
// windows) as a PNG image (docs/),
// e.g. on a virtual display of a projector's size:
//   xvfb-run -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb qt_screen_image <file.png> [solver]

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <cstdio>
#include <string_view>

#include "core/extended.h"
#include "qt/locale_settings.h"
#include "qt/tform1_qt.h"

int main(int argc, char* argv[]) {
    const bool solver = argc == 3 && std::string_view(argv[2]) == "solver";
    if (argc != 2 && !solver) {
        std::fprintf(stderr, "usage: qt_screen_image <file.png> [solver]\n");
        return 2;
    }
    core::ApplyArithmeticRules();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    TForm1 form(qtui::UserFormatSettings(), TForm1::UserSurroundings());
    form.show();
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    if (solver) {
        form.OpenSolver();
        form.Solver()->Solve();
    } else {
        form.OpenChart();
    }
    // Time for the windows to be mapped and painted.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The solver's picture: the two windows side by side, without the empty screen round them.
    const QRect area = solver ? form.frameGeometry().united(form.Solver()->frameGeometry()) : QRect(0, 0, -1, -1);
    const bool saved = QGuiApplication::primaryScreen()
                           ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                           .save(QString::fromLocal8Bit(argv[1]), "PNG");
    std::printf("screen %dx%d %s\n", QGuiApplication::primaryScreen()->size().width(),
                QGuiApplication::primaryScreen()->size().height(), saved ? "saved" : "NOT saved");
    return saved ? 0 : 1;
}
