#pragma once
// A bitmap written as a PNG file, for the tools that make the pictures in docs/.

#include <windows.h>

// The imaging library's header wants the COM declarations first.
#include <objidl.h>

#include <gdiplus.h>

#include <string>

namespace testing_support {

inline bool SavePng(HBITMAP bitmap, const std::wstring& path) {
    // The PNG encoder of the imaging library.
    static const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
    bool saved = false;
    {
        Gdiplus::Bitmap image(bitmap, nullptr);
        saved = image.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
    }
    Gdiplus::GdiplusShutdown(token);
    return saved;
}

}  // namespace testing_support
