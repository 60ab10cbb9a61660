/*
 * Writes and reads the bitmap form of an icon image: a header whose height covers the colour rows
 * and the mask rows, a palette for indexed images, the colour rows, then the 1-bit mask rows.
 * WriteRows packs every row bottom-up for any bit count, and both writers call it twice, first for
 * colours and then for the mask. ReadIconBitmap checks the header, reads the palette, decodes each
 * colour row with BitsAt or as 32-bit BGRA, then reads the mask. Rows are padded to four bytes on
 * both sides, and that padding depends on the header and palette being whole multiples of four
 * bytes.
 */
#include "formats/icon_bitmap.h"

#include <functional>

#include "formats/bitmap_info.h"
#include "formats/byte_order.h"

namespace formats {

namespace {

// Counts the colour and mask rows together; for width 16 at 4 bits, a colour row is 8 bytes and a
// mask row is 4, so 16 rows give 192 bytes.
std::uint32_t ImageBytes(int width, int height, int bit_count) {
    return static_cast<std::uint32_t>(
        (BitmapRowBytes(width, bit_count) + BitmapRowBytes(width, 1)) * height);
}

void WriteHeader(ByteWriter& out, int width, int height, int bit_count) {
    // The stored height is twice the image height because it counts the colour rows and the mask
    // rows.
    WriteBitmapInfo(out, {width, 2 * height, static_cast<std::uint16_t>(bit_count),
                          ImageBytes(width, height, bit_count), 0, 0});
}

// Rows bottom-up, each packed from `bits_of(x, y)`, leftmost pixel in the high bits.
void WriteRows(ByteWriter& out, int width, int height, int bit_count,
               const std::function<std::uint32_t(int x, int y)>& bits_of) {
    // Rows go bottom-up: y counts down from the last row of the top-first image.
    for (int y = height - 1; y >= 0; --y) {
        std::uint32_t pending = 0;
        int pending_bits = 0;
        for (int x = 0; x < width; ++x) {
            // At 32 bits each pixel is written whole as one 32-bit value, with no packing.
            if (bit_count == 32) {
                out.U32(bits_of(x, y));
                continue;
            }
            // Earlier pixels shift left, so the leftmost pixel ends in the high bits; at 4 bits,
            // pixels 3 then 5 give 0x35.
            pending = pending << bit_count | bits_of(x, y);
            pending_bits += bit_count;
            // This flush expects a bit count that divides 8, so that pending reaches exactly 8.
            if (pending_bits == 8) {
                out.U8(static_cast<std::uint8_t>(pending));
                pending = 0;
                pending_bits = 0;
            }
        }
        if (pending_bits > 0) {
            // A partial last byte is shifted to the high end; three 1-bit pixels 1, 0, 1 become
            // 0b10100000.
            out.U8(static_cast<std::uint8_t>(pending << (8 - pending_bits)));
        }
        // The padding is counted from the start of the output, which matches row padding because
        // everything written before the rows is a multiple of four bytes.
        out.AlignTo32Bits();
    }
}

std::size_t PixelNumber(int width, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
}

// This is the reverse of WriteRows's packing; at 4 bits and x = 1 it reads byte 0, shifts by 8 - 4
// - 4 = 0 and keeps the low nibble.
std::uint32_t BitsAt(std::string_view row, int x, int bit_count) {
    const std::size_t bit = static_cast<std::size_t>(x) * bit_count;
    const auto byte = static_cast<unsigned char>(row[bit / 8]);
    return byte >> (8 - bit_count - bit % 8) & ((1u << bit_count) - 1);
}

}  // namespace

std::string WriteIconBitmap(const Image& image) {
    ByteWriter out;
    WriteHeader(out, image.width, image.height, 32);
    WriteRows(out, image.width, image.height, 32, [&image](int x, int y) {
        const Rgba& p = image.At(x, y);
        // Alpha goes in the top byte and blue in the low byte, which matches how the reader splits
        // each 32-bit pixel.
        return std::uint32_t{p.a} << 24 | std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
    });
    WriteRows(out, image.width, image.height, 1,
              [&image](int x, int y) -> std::uint32_t { return image.At(x, y).a == 0; });
    return out.bytes();
}

std::string WriteIconBitmap(const IndexedImage& image) {
    ByteWriter out;
    WriteHeader(out, image.width, image.height, image.bit_count);
    // One entry is written for each palette colour, with a zero top byte; the header comment
    // expects 2^bit_count entries.
    for (const PaletteColour& c : image.palette) {
        out.U32(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
    }
    WriteRows(out, image.width, image.height, image.bit_count, [&image](int x, int y) {
        // at() throws if indices has fewer entries than width times height.
        return std::uint32_t{image.indices.at(PixelNumber(image.width, x, y))};
    });
    WriteRows(out, image.width, image.height, 1, [&image](int x, int y) -> std::uint32_t {
        return image.transparent.at(PixelNumber(image.width, x, y));
    });
    return out.bytes();
}

std::optional<IconBitmap> ReadIconBitmap(std::string_view bytes) {
    ByteReader in(bytes);
    const std::optional<BitmapInfo> info = ReadBitmapInfo(in);
    // The height must be positive and even, since it covers both halves; bit counts other than 4,
    // 8 and 32 are refused.
    if (!info || info->height <= 0 || info->height % 2 != 0 ||
        (info->bit_count != 4 && info->bit_count != 8 && info->bit_count != 32)) {
        return std::nullopt;
    }
    IconBitmap bitmap;
    bitmap.bit_count = info->bit_count;
    const int width = info->width;
    const int height = info->height / 2;
    if (bitmap.bit_count <= 8) {
        const std::uint32_t colours =
            info->colours_used != 0 ? info->colours_used : 1u << bitmap.bit_count;
        for (std::uint32_t i = 0; i < colours && in.ok(); ++i) {
            const auto bgr = in.Read<std::uint32_t>();
            bitmap.palette.push_back({static_cast<std::uint8_t>(bgr >> 16 & 0xFF),
                                      static_cast<std::uint8_t>(bgr >> 8 & 0xFF),
                                      static_cast<std::uint8_t>(bgr & 0xFF)});
        }
    }
    bitmap.colours = Image(width, height);
    bitmap.masked.resize(static_cast<std::size_t>(width) * height);
    const std::size_t colour_row_bytes = BitmapRowBytes(width, bitmap.bit_count);
    const std::size_t mask_row_bytes = BitmapRowBytes(width, 1);
    for (int y = height - 1; in.ok() && y >= 0; --y) {
        // A row cut short makes the reader fail, and the in.ok() tests end both loops.
        const std::string_view row = in.Take(colour_row_bytes);
        for (int x = 0; in.ok() && x < width; ++x) {
            Rgba& p = bitmap.colours.At(x, y);
            if (bitmap.bit_count == 32) {
                const auto bgra = LittleEndianAt<std::uint32_t>(row, 4 * static_cast<std::size_t>(x));
                p = {static_cast<std::uint8_t>(bgra >> 16 & 0xFF),
                     static_cast<std::uint8_t>(bgra >> 8 & 0xFF),
                     static_cast<std::uint8_t>(bgra & 0xFF), static_cast<std::uint8_t>(bgra >> 24)};
                continue;
            }
            const std::uint32_t index = BitsAt(row, x, bitmap.bit_count);
            // An index past the palette makes the whole bitmap nothing; for example, index 5 with
            // a two-colour palette.
            if (index >= bitmap.palette.size()) {
                return std::nullopt;
            }
            const PaletteColour& c = bitmap.palette[index];
            // Palette pixels come out opaque; their transparency lives only in masked.
            p = {c.r, c.g, c.b, 255};
        }
    }
    for (int y = height - 1; in.ok() && y >= 0; --y) {
        const std::string_view row = in.Take(mask_row_bytes);
        for (int x = 0; in.ok() && x < width; ++x) {
            // The mask rows start only after all the colour rows, and they are also stored
            // bottom-up.
            bitmap.masked[PixelNumber(width, x, y)] = BitsAt(row, x, 1) != 0;
        }
    }
    if (!in.ok()) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace formats
