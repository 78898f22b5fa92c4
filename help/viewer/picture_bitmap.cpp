/*
 * Turns the stored bytes of one picture into a screen bitmap. The headers are copied out and
 * checked, then the colour table and pixel rows are measured against the byte count, and only then
 * does the system get pointers into the data.
 */
#include "help/viewer/picture_bitmap.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "help/archive/help_archive.h"
#include "qarvo/draw/qarvo_bitmap.h"

namespace {

// The colour table's size in bytes of a header, or -1 when the header cannot be drawn.
long colourTableBytes(const BITMAPINFOHEADER& header) {
    if (header.biPlanes != 1)
        return -1;
    // Up to 8 bits a pixel needs a palette, and zero biClrUsed means a full one: at 8 bits, 256
    // entries of 4 bytes, 1024 in all. Bit fields take three 4-byte masks instead.
    switch (header.biBitCount) {
    case 1:
    case 4:
    case 8: {
        unsigned long used = header.biClrUsed ? header.biClrUsed : 1ul << header.biBitCount;
        if (used > (1ul << header.biBitCount))
            return -1;
        return long(used * sizeof(RGBQUAD));
    }
    case 16:
    case 32:
        return header.biCompression == BI_BITFIELDS ? 12 : 0;
    case 24:
        return 0;
    }
    return -1;
}

}  // namespace

QarvoBitmap* pictureBitmap(HelpArchive& archive, uint32_t pictureId) {
    std::vector<unsigned char> bytes;
    if (!archive.bitmapBytes(pictureId, bytes))
        return nullptr;
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER header;
    if (bytes.size() < sizeof file + sizeof header)
        return nullptr;
    // Copied rather than cast, because the second header starts at byte 14, which is not aligned
    // for its 4-byte fields.
    std::memcpy(&file, bytes.data(), sizeof file);
    std::memcpy(&header, bytes.data() + sizeof file, sizeof header);
    if (file.bfType != 0x4D42 || header.biSize < sizeof header || header.biWidth <= 0 ||
        header.biHeight == 0 || header.biWidth > 8192 || header.biHeight > 8192 ||
        header.biHeight < -8192 ||
        (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS))
        return nullptr;
    long table = colourTableBytes(header);
    if (table < 0)
        return nullptr;
    // Every row the header promises must lie inside the bytes.
    unsigned long long stride =
        ((unsigned long long)header.biWidth * header.biBitCount + 31) / 32 * 4;
    // A negative height marks rows stored top down. It is widened before the sign changes, and
    // rows are padded to 4 bytes: 10 pixels at 24 bits are 240 bits, so 32 bytes.
    unsigned long long rows = header.biHeight < 0 ? -(long long)header.biHeight : header.biHeight;
    unsigned long long infoEnd = sizeof file + (unsigned long long)header.biSize + table;
    if (infoEnd > bytes.size() || file.bfOffBits < infoEnd ||
        file.bfOffBits + stride * rows > bytes.size())
        return nullptr;

    // The header and colour table, copied so that they are aligned for the system.
    std::vector<unsigned char> info(bytes.begin() + sizeof file, bytes.begin() + long(infoEnd));
    const BITMAPINFO* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(info.data());
    HDC screen = GetDC(nullptr);
    if (!screen)
        return nullptr;
    HBITMAP handle = CreateDIBitmap(screen, &bitmapInfo->bmiHeader, CBM_INIT,
                                    bytes.data() + file.bfOffBits, bitmapInfo, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return handle ? new QarvoBitmap(handle) : nullptr;
}
