#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The program's texts are UTF-8; the window functions take UTF-16.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The text of a window: a control's, or the caption of a top-level window.
std::wstring WideWindowText(HWND window);
