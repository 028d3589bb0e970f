// Start-up of the Windows build: the arithmetic rules, the common controls, the
// window Form1 (created hidden, its boxes emptied), then the event loop until the
// window is closed.

#include <windows.h>

#include <commctrl.h>

#include "win32/arithmetic_rules.h"
#include "win32/tform1_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    win32::SetArithmeticRules();
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    win32::TForm1 Form1;
    if (Form1.Handle() == nullptr) return 1;
    Form1.Show();
    return win32::RunMessageLoop(Form1);
}
