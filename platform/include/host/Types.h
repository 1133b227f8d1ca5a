// The Windows scalar types and handles that the module's interfaces are written in, at their Windows sizes.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using HRESULT = LONG;
using COLORREF = DWORD;

using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPCTSTR = const wchar_t*;
using LPVOID = void*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

/// Longer than on Windows, because paths here are.
inline constexpr int MAX_PATH = 4096;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

constexpr WORD LOWORD(DWORD_PTR value)
{
    return static_cast<WORD>(value);
}

constexpr WORD HIWORD(DWORD_PTR value)
{
    return static_cast<WORD>(value >> 16);
}

using HANDLE = void*;
/// A loaded module: the handle that dlopen gave for it. Null stands for the program itself.
using HINSTANCE = void*;
using HMODULE = HINSTANCE;
using HWND = void*;
using HICON = void*;
