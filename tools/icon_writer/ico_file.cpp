#include "icon_writer/ico_file.h"

#include <cstdio>

namespace icon_writer {

Bytes BuildIco(std::span<const IcoImage> images) {
    Bytes out;
    PutU16(out, 0);  // idReserved
    PutU16(out, 1);  // idType: icon
    PutU16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IcoImage& img : images) {
        const auto dim = static_cast<std::uint8_t>(img.size >= 256 ? 0 : img.size);
        out.push_back(dim);                                          // bWidth (0 = 256)
        out.push_back(dim);                                          // bHeight (0 = 256)
        out.push_back(static_cast<std::uint8_t>(img.colour_count));  // bColorCount
        out.push_back(0);                                            // bReserved
        PutU16(out, 1);                                              // wPlanes
        PutU16(out, static_cast<std::uint32_t>(img.bit_count));      // wBitCount
        PutU32(out, static_cast<std::uint32_t>(img.data.size()));    // dwBytesInRes
        PutU32(out, offset);                                         // dwImageOffset
        offset += static_cast<std::uint32_t>(img.data.size());
    }
    for (const IcoImage& img : images) {
        out.insert(out.end(), img.data.begin(), img.data.end());
    }
    return out;
}

bool WriteFile(const std::string& path, const Bytes& bytes, const char* program) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror((program + (": " + path)).c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        std::fprintf(stderr, "%s: failed writing %s\n", program, path.c_str());
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace icon_writer
