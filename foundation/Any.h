// Opaque registration data: a block of bytes with its length, copied by value.
#pragma once

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

class Any {
public:
    // The default every registration uses: a 4-byte block holding the integer 0.
    Any() : bytes(sizeof(int), 0) {}

    template <class V> static Any Of(const V& value) {
        static_assert(std::is_trivially_copyable_v<V>, "Any holds plain bytes");
        Any any;
        any.bytes.resize(sizeof(V));
        std::memcpy(any.bytes.data(), &value, sizeof(V));
        return any;
    }

    // The held bytes as a V; missing bytes read as zero.
    template <class V> V As() const {
        static_assert(std::is_trivially_copyable_v<V>, "Any holds plain bytes");
        unsigned char buffer[sizeof(V)] = {};
        std::memcpy(buffer, bytes.data(), std::min(sizeof(V), bytes.size()));
        V value;
        std::memcpy(&value, buffer, sizeof(V));
        return value;
    }

    unsigned char* Data() { return bytes.data(); }
    const unsigned char* Data() const { return bytes.data(); }
    std::size_t Size() const { return bytes.size(); }

private:
    std::vector<unsigned char> bytes;
};
