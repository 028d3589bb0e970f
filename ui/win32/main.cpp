// Start-up of the Windows build: the arithmetic rules, the common controls, the
// window Form1 (created hidden, its boxes emptied), then the event loop until the
// window is closed.

#include <windows.h>

#include <commctrl.h>

#include "core/extended.h"
#include "win32/tform1_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    core::ApplyArithmeticRules();
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    win32::TForm1 Form1;
    if (Form1.Handle() == nullptr) return 1;
    Form1.Show();
    return win32::RunMessageLoop(Form1);
}
