// SPDX-License-Identifier: MIT
// Reads what Windows itself sees of the program, for the tests that run it under Wine:
//
//   winprobe version FILE KEY...   the version block and icon, through the shell's own calls
//   winprobe window PREFIX         the top-level window whose caption starts with PREFIX
//
// Prints one "name=value" line a fact, in UTF-8; exits 1 when the file or window is missing.
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

void print(const char *name, const std::string &value)
{
    std::printf("%s=%s\n", name, value.c_str());
}

std::string dotted(DWORD high, DWORD low)
{
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned(HIWORD(high)), unsigned(LOWORD(high)),
                  unsigned(HIWORD(low)), unsigned(LOWORD(low)));
    return text;
}

std::string hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%lx", value);
    return text;
}

// The icon as 32 x 32 ARGB pixels from its colour and mask bitmaps, row by row from the top.
std::string iconPixels(HICON icon)
{
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return {};
    BITMAP colourBitmap{};
    GetObjectW(info.hbmColor, sizeof colourBitmap, &colourBitmap);
    const int width = colourBitmap.bmWidth, height = colourBitmap.bmHeight;
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = width;
    request.bmiHeader.biHeight = -height;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> colours(size_t(width * height)), mask(size_t(width * height));
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, UINT(height), colours.data(), &request, DIB_RGB_COLORS);
    GetDIBits(screen, info.hbmMask, 0, UINT(height), mask.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    std::string pixels = std::to_string(width) + "x" + std::to_string(height) + ":";
    char text[16];
    for (size_t i = 0; i < colours.size(); ++i) {
        // A set mask bit lets the desktop show through.
        const DWORD argb = (mask[i] & 0xffffff) ? 0 : (0xff000000 | (colours[i] & 0xffffff));
        std::snprintf(text, sizeof text, "%08lx", argb);
        pixels += text;
    }
    return pixels;
}

int readVersion(const wchar_t *file, int keyCount, wchar_t **keys)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    std::vector<BYTE> block(size);
    if (size == 0 || !GetFileVersionInfoW(file, 0, size, block.data())) {
        print("error", "no version block");
        return 1;
    }
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length)) {
        print("signature", hex(fixed->dwSignature));
        print("file_version", dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
        print("product_version", dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
        print("flags_mask", hex(fixed->dwFileFlagsMask));
        print("flags", hex(fixed->dwFileFlags));
        print("os", hex(fixed->dwFileOS));
        print("type", hex(fixed->dwFileType));
        print("subtype", hex(fixed->dwFileSubtype));
        print("date", dotted(fixed->dwFileDateMS, fixed->dwFileDateLS));
    }
    WORD *translations = nullptr;
    if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                       reinterpret_cast<void **>(&translations), &length)) {
        std::string pairs;
        for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2)
            pairs += (pairs.empty() ? "" : ",") + hex(translations[i]) + ":" +
                     std::to_string(translations[i + 1]);
        print("translation", pairs);
    }
    for (int i = 0; i < keyCount; ++i) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\0C0A04B0\\") + keys[i];
        wchar_t *value = nullptr;
        const std::string name = "string." + utf8(keys[i]);
        if (VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void **>(&value), &length))
            print(name.c_str(), utf8(std::wstring(value, length ? length - 1 : 0)));
    }

    print("icon_count", std::to_string(ExtractIconExW(file, -1, nullptr, nullptr, 0)));
    HICON large = nullptr;
    if (ExtractIconExW(file, 0, &large, nullptr, 1) == 1 && large) {
        print("icon", iconPixels(large));
        DestroyIcon(large);
    }
    return 0;
}

struct Search
{
    std::wstring prefix;
    HWND found = nullptr;
};

// A window's caption, asked with a time limit: a window whose program is busy starting would
// otherwise hold the question up.
std::wstring captionOf(HWND window)
{
    wchar_t caption[512] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(caption),
                             SMTO_ABORTIFHUNG, 1000, &length))
        return {};
    return std::wstring(caption, size_t(length));
}

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    if (IsWindowVisible(window) && captionOf(window).rfind(search->prefix, 0) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A user32 function that older Windows lacks, or null.
template<typename Function> Function user32Function(const char *name)
{
    // Through a plain function pointer: FARPROC does not convert to other signatures directly.
    const auto any =
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
    return reinterpret_cast<Function>(any);
}

std::string point(POINT p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// HTNOWHERE when the window does not answer within a second.
LRESULT hitTest(HWND window, int x, int y)
{
    DWORD_PTR result = HTNOWHERE;
    SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 1000, &result);
    return LRESULT(result);
}

int readWindow(const wchar_t *prefix)
{
    Search search{prefix};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    HWND window = search.found;
    if (!window) {
        print("error", "no such window");
        return 1;
    }
    print("caption", utf8(captionOf(window)));

    RECT client{}, outer{};
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    print("client", std::to_string(client.right) + "x" + std::to_string(client.bottom));
    print("client_origin", point(origin));
    print("window", point({outer.left, outer.top}) + "," +
                        std::to_string(outer.right - outer.left) + "x" +
                        std::to_string(outer.bottom - outer.top));

    // A program still busy starting answers no message; its frame is asked about later.
    DWORD_PTR ignored = 0;
    const bool responding =
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored) != 0;
    print("responding", responding ? "1" : "0");

    const LONG style = GetWindowLongW(window, GWL_STYLE);
    print("sizing_border", (style & WS_THICKFRAME) ? "1" : "0");
    print("maximize_box", (style & WS_MAXIMIZEBOX) ? "1" : "0");
    print("minimize_box", (style & WS_MINIMIZEBOX) ? "1" : "0");
    print("system_menu", (style & WS_SYSMENU) ? "1" : "0");

    if (!responding)
        return 0;
    // What the frame offers the mouse: the close box's middle on the caption row, and the hit
    // codes one pixel inside each edge and corner, where a sizable window would offer sizing.
    const int captionY = (outer.top + origin.y) / 2;
    for (int x = outer.right - 1; x > origin.x; --x) {
        if (hitTest(window, x, captionY) == HTCLOSE) {
            int left = x;
            while (hitTest(window, left - 1, captionY) == HTCLOSE)
                --left;
            print("close_box", point({(left + x) / 2, captionY}));
            break;
        }
    }
    std::string edges;
    const int middleX = (outer.left + outer.right) / 2, middleY = (outer.top + outer.bottom) / 2;
    const POINT probes[] = {{outer.left, outer.top},
                            {middleX, outer.top},
                            {outer.right - 1, outer.top},
                            {outer.right - 1, middleY},
                            {outer.right - 1, outer.bottom - 1},
                            {middleX, outer.bottom - 1},
                            {outer.left, outer.bottom - 1},
                            {outer.left, middleY}};
    for (const POINT &p : probes)
        edges += (edges.empty() ? "" : ",") + std::to_string(hitTest(window, p.x, p.y));
    print("edge_hits", edges);

    using DpiForWindow = UINT(WINAPI *)(HWND);
    if (const auto dpiForWindow = user32Function<DpiForWindow>("GetDpiForWindow"))
        print("dpi", std::to_string(dpiForWindow(window)));
    return 0;
}

// Sizes in real pixels, whatever the desktop's scale.
void becomeDpiAware()
{
    using SetContext = BOOL(WINAPI *)(HANDLE);
    const auto setContext = user32Function<SetContext>("SetProcessDpiAwarenessContext");
    if (!setContext || !setContext(reinterpret_cast<HANDLE>(-4))) // per monitor, version 2
        SetProcessDPIAware();
}

} // namespace

int main()
{
    becomeDpiAware();
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count >= 3 && std::wstring(arguments[1]) == L"version")
        return readVersion(arguments[2], count - 3, arguments + 3);
    if (count == 3 && std::wstring(arguments[1]) == L"window")
        return readWindow(arguments[2]);
    std::fprintf(stderr, "usage: winprobe version FILE KEY... | winprobe window PREFIX\n");
    return 2;
}
