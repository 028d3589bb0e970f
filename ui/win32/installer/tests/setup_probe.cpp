// What the setup's round trip (test-setup.sh) asks of Windows itself, printed as
// UTF-8 lines for the script to compare:
//   setup_probe version <file>          the version resource's texts
//   setup_probe key HKCU|HKLM [name]    the values of our Uninstall key, or of the
//                                       one of that name
//   setup_probe shortcut <file.lnk>     the shortcut's target, arguments, working
//                                       folder and icon
//   setup_probe make-shortcut <file.lnk> <target>
//                                       makes a shortcut, as a user would
//   setup_probe wait <program.exe>      waits for that program's main window and
//                                       prints its caption
//   setup_probe window <program.exe>    the same, then prints its client size, closes
//                                       it and waits for the program to end
//   setup_probe uninstall HKCU|HKLM     runs the key's QuietUninstallString and waits
//                                       for it and for the copy it hands over to
// Exit status 1 when the thing asked for is not there.
//
// Copied into a folder as uninstall.exe, it stands in for an earlier
// installation's uninstaller: started with /S, as the setup starts one, it writes
// its command line to sporenie-stand-in.txt in the temporary folder (which the
// round trips leave out of their comparisons) and fails with status 2.

#include <windows.h>

#include <shlobj.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kUninstallRoot[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr wchar_t kOurEntry[] = L"sk.sporenie.Sporenie";

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

void PrintLine(const std::wstring& name, const std::wstring& value) {
    const std::string line = Utf8(name + L"=" + value + L"\n");
    std::fwrite(line.data(), 1, line.size(), stdout);
}

int Version(const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0) return 1;
    std::vector<unsigned char> info(size);
    if (!GetFileVersionInfoW(file, 0, size, info.data())) return 1;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) return 1;
    PrintLine(L"fixed", std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionMS)) +
                            L"." + std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
                            std::to_wstring(LOWORD(fixed->dwFileVersionLS)));

    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(Translation))
        return 1;
    wchar_t block[32];
    swprintf(block, 32, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    for (const wchar_t* name : {L"ProductName", L"FileDescription", L"CompanyName", L"LegalCopyright", L"FileVersion",
                                L"ProductVersion"}) {
        wchar_t* value = nullptr;
        if (VerQueryValueW(info.data(), (std::wstring(block) + name).c_str(), reinterpret_cast<void**>(&value), &length))
            PrintLine(name, value);
    }
    return 0;
}

HKEY OpenUninstallKey(const std::wstring& hive, const std::wstring& entry = kOurEntry) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(hive == L"HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, (kUninstallRoot + entry).c_str(), 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

int Key(const std::wstring& hive, const std::wstring& entry) {
    const HKEY key = OpenUninstallKey(hive, entry);
    if (key == nullptr) return 1;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256, type = 0, dataSize = 0;
        unsigned char data[4096];
        dataSize = sizeof data;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            PrintLine(name, reinterpret_cast<const wchar_t*>(data));
        else if (type == REG_DWORD)
            PrintLine(name, std::to_wstring(*reinterpret_cast<const DWORD*>(data)));
    }
    RegCloseKey(key);
    return 0;
}

// A new shell link object, or nullptr when COM could not make one.
IShellLinkW* NewShellLink() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(&link))))
        return nullptr;
    return link;
}

int Shortcut(const wchar_t* file) {
    IShellLinkW* const link = NewShellLink();
    if (link == nullptr) return 1;
    IPersistFile* persist = nullptr;
    int status = 1;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        wchar_t target[MAX_PATH] = {}, arguments[MAX_PATH] = {}, folder[MAX_PATH] = {}, icon[MAX_PATH] = {};
        int iconIndex = 0;
        if (SUCCEEDED(persist->Load(file, STGM_READ)) && SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) &&
            SUCCEEDED(link->GetArguments(arguments, MAX_PATH)) && SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
            SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &iconIndex))) {
            PrintLine(L"target", target);
            PrintLine(L"arguments", arguments);
            PrintLine(L"folder", folder);
            PrintLine(L"icon", std::wstring(icon) + L"," + std::to_wstring(iconIndex));
            status = 0;
        }
        persist->Release();
    }
    link->Release();
    return status;
}

int MakeShortcut(const wchar_t* file, const wchar_t* target) {
    IShellLinkW* const link = NewShellLink();
    if (link == nullptr) return 1;
    IPersistFile* persist = nullptr;
    int status = 1;
    if (SUCCEEDED(link->SetPath(target)) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        if (SUCCEEDED(persist->Save(file, TRUE))) status = 0;
        persist->Release();
    }
    link->Release();
    return status;
}

struct Search {
    std::wstring program;
    HWND found = nullptr;
};

std::wstring ImageOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr) return {};
    wchar_t image[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!QueryFullProcessImageNameW(handle, 0, image, &size)) image[0] = L'\0';
    CloseHandle(handle);
    return image;
}

BOOL CALLBACK Visit(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<Search*>(searchAddress);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (IsWindowVisible(window) && std::wstring(className) == L"TForm1" &&
        CompareStringOrdinal(ImageOf(window).c_str(), -1, search.program.c_str(), -1, TRUE) == CSTR_EQUAL) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The program's main window, waited for up to 30 s; nullptr if it did not show.
HWND WaitForWindow(const wchar_t* program) {
    Search search{program};
    for (int tries = 0; tries < 300 && search.found == nullptr; ++tries) {
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) Sleep(100);
    }
    if (search.found != nullptr) {
        wchar_t caption[256] = {};
        GetWindowTextW(search.found, caption, 256);
        PrintLine(L"caption", caption);
    }
    return search.found;
}

int Wait(const wchar_t* program) { return WaitForWindow(program) != nullptr ? 0 : 1; }

int Window(const wchar_t* program) {
    const HWND found = WaitForWindow(program);
    if (found == nullptr) return 1;
    RECT client{};
    GetClientRect(found, &client);
    PrintLine(L"client", std::to_wstring(client.right) + L"x" + std::to_wstring(client.bottom));
    DWORD processId = 0;
    GetWindowThreadProcessId(found, &processId);
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    PostMessageW(found, WM_CLOSE, 0, 0);
    if (process == nullptr) return 1;
    DWORD exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(process, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(process, &exitCode);
    CloseHandle(process);
    PrintLine(L"exit", std::to_wstring(exitCode));
    return 0;
}

// Waits up to a minute for the process to end; its exit code, or STILL_ACTIVE.
DWORD WaitForExit(HANDLE process) {
    DWORD exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(process, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process, &exitCode);
    return exitCode;
}

int Uninstall(const std::wstring& hive) {
    const HKEY key = OpenUninstallKey(hive);
    if (key == nullptr) return 1;
    wchar_t command[1024] = {};
    DWORD size = sizeof command - sizeof(wchar_t);
    const LONG read = RegGetValueW(key, nullptr, L"QuietUninstallString", RRF_RT_REG_SZ, nullptr, command, &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS) return 1;
    PrintLine(L"command", command);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) return 1;
    CloseHandle(started.hThread);
    FILETIME startedAt{}, unused{};
    GetProcessTimes(started.hProcess, &startedAt, &unused, &unused, &unused);
    DWORD exitCode = WaitForExit(started.hProcess);
    CloseHandle(started.hProcess);

    // The uninstaller runs a copy of itself from the temporary folder and ends at
    // once, so that it can delete its own file: the copy's end is the real one.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID != started.dwProcessId) continue;
        // Wine starts its desktop process from the first program that shows a
        // window when none runs: a child of the uninstaller's, that stays.
        if (CompareStringOrdinal(entry.szExeFile, -1, L"explorer.exe", -1, TRUE) == CSTR_EQUAL) continue;
        const HANDLE copy = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (copy == nullptr) continue;
        // Process ids are reused: a child is younger than its parent.
        FILETIME copyStartedAt{};
        if (!GetProcessTimes(copy, &copyStartedAt, &unused, &unused, &unused) ||
            CompareFileTime(&copyStartedAt, &startedAt) < 0) {
            CloseHandle(copy);
            continue;
        }
        PrintLine(L"copy", entry.szExeFile);
        exitCode = WaitForExit(copy);
        CloseHandle(copy);
    }
    CloseHandle(snapshot);
    PrintLine(L"exit", std::to_wstring(exitCode));
    return 0;
}

// The stand-in for an earlier uninstaller: its trace, then a failure.
int StandIn() {
    wchar_t folder[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH + 1, folder) == 0) return 3;
    const std::wstring trace = std::wstring(folder) + L"sporenie-stand-in.txt";
    FILE* const file = _wfopen(trace.c_str(), L"ab");
    if (file == nullptr) return 3;
    const std::string line = Utf8(std::wstring(GetCommandLineW()) + L"\n");
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 2 && std::wstring(argv[1]) == L"/S") return StandIn();
    if (argc < 3 || argc > 4) return 2;
    const std::wstring command = argv[1];
    if (command == L"key") return Key(argv[2], argc == 4 ? argv[3] : kOurEntry);
    if (command == L"make-shortcut" && argc == 4) return MakeShortcut(argv[2], argv[3]);
    if (argc != 3) return 2;
    if (command == L"version") return Version(argv[2]);
    if (command == L"shortcut") return Shortcut(argv[2]);
    if (command == L"wait") return Wait(argv[2]);
    if (command == L"window") return Window(argv[2]);
    if (command == L"uninstall") return Uninstall(argv[2]);
    return 2;
}
