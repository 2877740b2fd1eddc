#pragma once

#include <cstdint>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Numbers, enumerations, texts, lists, sets, maps, and records that list their fields:
//
//     template <class Archive> void serialize(Archive& archive) { archive(name, count); }
//
// The bytes come back from a disk, where anything may have happened to them. So each value begins with a mark of its
// kind, and nothing is allocated for a length that the remaining bytes could not fill.

namespace Tumbo::inline Framekeep {

/// The bytes are not a value of the type asked for.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Binary {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
constexpr char Mark() {
    if constexpr (Scalar<T>)
        return static_cast<char>((std::is_floating_point_v<T> ? 'f' : '0') + sizeof(T));
    else if constexpr (std::same_as<T, std::string>)
        return 'T';
    else if constexpr (std::ranges::range<T>)
        return Map<T> ? 'M' : 'L';
    else
        return 'R';
}

class Writer {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    std::string bytes;

private:
    template <class T>
    void Write(const T& value) {
        bytes += Mark<T>();
        if constexpr (Scalar<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            Write(static_cast<std::uint32_t>(value.size()));
            WriteItems(value);
        } else {
            // One function lists the fields for both directions; the writer only reads them.
            const_cast<T&>(value).serialize(*this);
        }
    }

    void WriteItems(const std::string& text) { bytes += text; }

    template <class T>
    void WriteItems(const T& items) {
        for (const auto& item : items)
            if constexpr (Map<T>)
                (*this)(item.first, item.second);
            else
                Write(item);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class... Values>
    void operator()(Values&... values) {
        ((values = Read<Values>()), ...);
    }

    template <class T>
    T Read() {
        if (Take(1)[0] != Mark<T>())
            throw SerializationError("The stored value is of another type");
        T value{};
        if constexpr (std::same_as<T, bool>)
            value = Take(1)[0] != 0;
        else if constexpr (Scalar<T>)
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        else if constexpr (std::same_as<T, std::string>)
            value = Take(Read<std::uint32_t>());
        else if constexpr (std::ranges::range<T>)
            ReadItems(value);
        else
            value.serialize(*this);
        return value;
    }

    bool AtEnd() const { return rest.empty(); }

private:
    template <class T>
    void ReadItems(T& items) {
        for (auto count = Read<std::uint32_t>(); count > 0; --count)
            if constexpr (Map<T>)
                (*this)(items[Read<typename T::key_type>()]);
            else
                items.insert(items.end(), Read<typename T::value_type>());
    }

    std::string_view Take(std::size_t count) {
        if (count > rest.size())
            throw SerializationError("The stored value is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    std::string_view rest;
};

} // namespace Binary

/// Never empty, not even for an empty list.
template <class T>
std::string Serialize(const T& value) {
    Binary::Writer writer;
    writer(value);
    return std::move(writer.bytes);
}

/// Throws a SerializationError unless the bytes are exactly one T.
template <class T>
T Deserialize(std::string_view bytes) {
    Binary::Reader reader(bytes);
    T value = reader.Read<T>();
    if (!reader.AtEnd())
        throw SerializationError("The stored value is followed by other bytes");
    return value;
}

namespace Base64 {

std::string Encode(std::string_view bytes);
/// Throws a SerializationError when the text is not Base64.
std::string Decode(std::string_view text);

} // namespace Base64
} // namespace Tumbo::inline Framekeep
