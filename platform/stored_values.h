// Values stored in resource data, which keeps them in this machine's little-endian order.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace platform {

// The value at `offset`; the caller has checked that it lies within `bytes`.
template <class Value>
Value StoredValueAt(std::string_view bytes, std::size_t offset) {
    Value value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(Value));
    return value;
}

}  // namespace platform
