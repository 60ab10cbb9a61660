// Whole numbers and UTF-16 texts as the binary formats store them: little-endian unless a
// format says otherwise, texts ended by a zero unit, parts aligned to 32 bits where asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

// The unsigned value of `sizeof(Value)` bytes at `at`; the caller has checked they lie in `bytes`.
template <class Value>
Value LittleEndianAt(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = sizeof(Value); i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return static_cast<Value>(value);
}

// The same, most significant byte first, as PNG stores its numbers.
template <class Value>
Value BigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Value); ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return static_cast<Value>(value);
}

class ByteWriter {
  public:
    void U8(std::uint8_t value) { bytes_ += static_cast<char>(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void Utf16Text(std::u16string_view text);  // then its zero unit
    void Append(std::string_view bytes) { bytes_ += bytes; }
    void AlignTo32Bits();
    void PutU16At(std::size_t at, std::uint16_t value);

    std::size_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Reads forward through `bytes`. A read past the end yields zero and leaves the reader failed,
// so a parser checks ok() once at the end.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes, std::size_t offset = 0)
        : bytes_(bytes), offset_(offset), ok_(offset <= bytes.size()) {}

    template <class Value>
    Value Read() {
        if (!Has(sizeof(Value))) {
            return Value{};
        }
        const Value value = LittleEndianAt<Value>(bytes_, offset_);
        offset_ += sizeof(Value);
        return value;
    }
    std::u16string Utf16Text();  // up to and past its zero unit
    std::string_view Take(std::size_t count);
    void Skip(std::size_t count) { Take(count); }
    void AlignTo32Bits();

    std::size_t offset() const { return offset_; }
    bool ok() const { return ok_; }

  private:
    bool Has(std::size_t count);

    std::string_view bytes_;
    std::size_t offset_;
    bool ok_;
};

}  // namespace formats
