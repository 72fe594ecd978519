// The built Vexmora.exe as the system reads it: its resources and the libraries it needs.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/Programs.h"

namespace {

constexpr WORD SimplifiedChinese = 0x0804;
// 1200 is 0x04B0; after the language 0x0804 it gives the 080404B0 that names the string table in
// VersionString's paths.
constexpr WORD UnicodeCodePage = 1200;
// Ties the two icon resources together: the group's entry must name this id, and the image is then
// fetched by it.
constexpr int IconImageId = 30001;

std::wstring ExePath() { return ProgramFolder() + L"\\Vexmora.exe"; }

// The exe mapped as data, so that its resources can be looked up without running it.
struct ExeResources : testing::Test {
  // A failed load leaves module null. Gtest's ASSERT macros return from the function and cannot be
  // used in a constructor, so the check is left to the tests.
  ExeResources() : module(LoadLibraryExW(ExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~ExeResources() override {
    if (module) FreeLibrary(module);
  }

  // The bytes of a resource in Simplified Chinese; empty when there is none.
  std::string Bytes(LPCWSTR type, int id) const {
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), SimplifiedChinese);
    if (!found) return {};
    // LockResource gives a pointer into the mapped file that needs no release; the string copies
    // the bytes and so may outlive the module.
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(data, SizeofResource(module, found));
  }

  HMODULE module;
};

#pragma pack(push, 2)
// Packing to 2 bytes matches the resource's layout: 4 + 2 * 2 + 4 + 2 = 14 bytes, and 6 more in
// front make GroupIcon 20. With default alignment, padding would make it 24 and shift the fields.
struct GroupIconEntry {
  BYTE width, height, colourCount, reserved;
  WORD planes, bitCount;
  DWORD bytesInRes;
  WORD id;
};
struct GroupIcon {
  WORD reserved, type, count;
  GroupIconEntry entry;
};
#pragma pack(pop)

TEST_F(ExeResources, IconGroupOneHoldsOneSixteenPixel256ColourImage) {
  ASSERT_TRUE(module);
  const std::string group = Bytes(RT_GROUP_ICON, 1);
  // Equal size means room for exactly one entry, and it keeps the cast below within the string.
  ASSERT_EQ(group.size(), sizeof(GroupIcon));
  const auto& directory = *reinterpret_cast<const GroupIcon*>(group.data());
  EXPECT_EQ(directory.type, 1);
  EXPECT_EQ(directory.count, 1);
  EXPECT_EQ(directory.entry.width, 16);
  EXPECT_EQ(directory.entry.height, 16);
  EXPECT_EQ(directory.entry.bitCount, 8);
  EXPECT_EQ(directory.entry.id, IconImageId);

  const std::string image = Bytes(RT_ICON, IconImageId);
  ASSERT_EQ(image.size(), directory.entry.bytesInRes);
  const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
  EXPECT_EQ(header.biWidth, 16);
  EXPECT_EQ(header.biHeight, 32);  // colour bits and mask
  EXPECT_EQ(header.biBitCount, 8);
  // 40 bytes of header, 1024 of palette, 256 of pixels at a byte each and 64 of mask make 1384. A
  // mask row needs only 2 bytes for its 16 bits but is padded to 4.
  EXPECT_EQ(image.size(), sizeof header + 256 * sizeof(RGBQUAD) + 16 * 16 + 16 * 4);
}

// What the icon shows: a blue lens up right, an orange handle at the lower left, the corners clear.
TEST_F(ExeResources, IconShowsTheMagnifyingGlassOnATransparentGround) {
  // Loaded without LR_SHARED, so the icon belongs to this test and is destroyed below. GetIconInfo
  // likewise creates two bitmaps that the caller must delete.
  HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0));
  ASSERT_TRUE(icon);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAPINFO format{};
  // The negative height asks for rows from the top down, so pixel (x, y) is at y * 16 + x. With 32
  // bits each pixel fills one element and no palette is written behind the header.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint32_t> colour(256), mask(256);
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, info.hbmColor, 0, 16, colour.data(), &format, DIB_RGB_COLORS);
  GetDIBits(dc, info.hbmMask, 0, 16, mask.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);

  // A set mask bit means transparent and comes out of the conversion as white, a clear one as
  // black.
  auto transparent = [&](int x, int y) { return (mask[y * 16 + x] & 0xFFFFFF) != 0; };
  // Pixels read as 0x00RRGGBB, so the low byte is blue and bits 16 to 23 are red. For example
  // 0x003060C0 passes: blue 192 is more than twice red 48.
  auto blue = [&](int x, int y) {
    return (colour[y * 16 + x] & 0xFF) > 2 * ((colour[y * 16 + x] >> 16) & 0xFF);
  };
  auto orange = [&](int x, int y) {
    const std::uint32_t c = colour[y * 16 + x];
    return ((c >> 16) & 0xFF) > 150 && (c & 0xFF) < 80;
  };
  for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {15, 15}, {0, 15}})
    EXPECT_TRUE(transparent(x, y)) << x << "," << y;
  // Opacity is checked along with the colour, since a masked-out pixel can hold a colour that is
  // never seen.
  EXPECT_FALSE(transparent(9, 6));
  EXPECT_TRUE(blue(9, 6));
  EXPECT_FALSE(transparent(3, 12));
  EXPECT_TRUE(orange(3, 12));
}

// The value found lies inside block; returning a wstring copies it up to its terminator. A missing
// or empty entry gives an empty string, which fails the comparison in the test.
std::wstring VersionString(const std::vector<char>& block, const std::wstring& path) {
  void* value = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &size) || size == 0) return {};
  return static_cast<const wchar_t*>(value);
}

TEST_F(ExeResources, VersionBlockInSimplifiedChinese) {
  EXPECT_FALSE(Bytes(RT_VERSION, 1).empty());
  const std::wstring path = ExePath();
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // The high word is the major and the low word the minor number: 0x00010000 is 1.0, and with the
  // zero low half the whole version is 1.0.0.0.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, DWORD{VOS__WINDOWS32});
  EXPECT_EQ(fixed->dwFileType, DWORD{VFT_APP});

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // The length is in bytes: 4 is one pair of WORDs, language then code page, so the block declares
  // a single translation.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], SimplifiedChinese);
  EXPECT_EQ(translation[1], UnicodeCodePage);

  struct Entry {
    const wchar_t* name;
    const wchar_t* value;
  };
  for (const Entry& e : {Entry{L"CompanyName", L"FREE"}, Entry{L"ProductName", L"Vexmora"},
                         Entry{L"FileVersion", L"1.00"}, Entry{L"ProductVersion", L"1.00"},
                         Entry{L"InternalName", L"Vexmora"}, Entry{L"OriginalFilename", L"Vexmora.exe"}})
    EXPECT_EQ(VersionString(block, std::wstring(L"\\StringFileInfo\\080404B0\\") + e.name), e.value)
        << e.name;
}

TEST_F(ExeResources, ManifestAsksForCommonControlsSix) {
  // Type 24 is RT_MANIFEST, and id 1 is where the system looks for the manifest of an exe.
  const std::string manifest = Bytes(MAKEINTRESOURCEW(24), 1);
  ASSERT_FALSE(manifest.empty());
  EXPECT_EQ(manifest.substr(0, 3), "\xEF\xBB\xBF");
  // Returns the whole tag around a name attribute, without its closing bracket: back from the
  // match to '<', then on to '>'. Attributes on either side of the name are thus included. An
  // absent name gives an empty string, so the searches in it fail. This is plain text search, so
  // quotes and spacing must match exactly.
  const auto identity = [&](const std::string& name) {
    const std::size_t at = manifest.find("name=\"" + name + "\"");
    if (at == std::string::npos) return std::string();
    const std::size_t begin = manifest.rfind('<', at);
    return manifest.substr(begin, manifest.find('>', at) - begin);
  };
  const std::string own = identity("Vexmora");
  EXPECT_NE(own.find("assemblyIdentity"), std::string::npos) << own;
  EXPECT_NE(own.find("version=\"1.0.0.0\""), std::string::npos) << own;
  EXPECT_NE(own.find("processorArchitecture=\"X86\""), std::string::npos) << own;
  EXPECT_NE(own.find("type=\"win32\""), std::string::npos) << own;
  const std::string controls = identity("Microsoft.Windows.Common-Controls");
  for (const char* attribute : {"version=\"6.0.0.0\"", "processorArchitecture=\"X86\"",
                                "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\"", "type=\"win32\""})
    EXPECT_NE(controls.find(attribute), std::string::npos) << attribute;
  EXPECT_NE(manifest.find("<dependentAssembly>"), std::string::npos);
}

// One static executable: everything it imports comes with the system.
TEST(ExeImports, OnlySystemLibraries) {
  // This flag lays the sections out at their virtual addresses, which lets the code below add an
  // RVA to base; a plain data file mapping would keep the file's own offsets. No code of the exe
  // runs.
  HMODULE mapped = LoadLibraryExW(ExePath().c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_TRUE(mapped);
  // The handle of a module mapped as a resource carries flags in its low bits.
  const auto* base =
      reinterpret_cast<const BYTE*>(reinterpret_cast<std::uintptr_t>(mapped) & ~std::uintptr_t{3});
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // IMAGE_NT_HEADERS follows the bitness of this test's build, so the test must be built for the
  // same width as the exe, or DataDirectory would be read at the wrong offset.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  ASSERT_NE(imports.VirtualAddress, 0u);
  // Names are lowered before the lookup, so an entry added here must be in lower case.
  const std::set<std::string> system = {"kernel32.dll", "user32.dll", "gdi32.dll",   "shell32.dll",
                                        "comctl32.dll", "msvcrt.dll", "advapi32.dll"};
  int count = 0;
  // The import table has no stored count; a descriptor of zeros ends it, seen here as a Name of 0.
  for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name; ++entry, ++count) {
    std::string name = reinterpret_cast<const char*>(base + entry->Name);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    EXPECT_TRUE(system.count(name)) << name;
  }
  // An empty table would pass the loop without a single check.
  EXPECT_GT(count, 0);
  FreeLibrary(mapped);
}

}  // namespace
