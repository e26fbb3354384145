#pragma once
// Writes a Windows icon file (.ico): one picture per size, as Windows picks the size it needs
// for the title bar, the taskbar, the Start menu and Explorer's views. Pictures up to 128 pixels
// are stored as 32-bit bitmaps with their AND mask, which every Windows reads; the 256-pixel
// one as PNG, the way Windows itself stores that size.
#include <string>
#include <vector>

#include "tools/icon/png_file.h"

// The .ico file's bytes for square pictures of 1 to 256 pixels, in the order given.
std::string EncodeIco(const std::vector<RgbaImage>& images);
