/*
 * Chains serialisation, encryption and file access, with reading undoing the steps of writing in
 * reverse; BPreferences stores its tables this way.
 */
#pragma once

#include <istream>
#include <iterator>
#include <optional>

#include "engine/io/Files.h"
#include "framekeep/data/BinarySerializer.h"
#include "framekeep/data/SimplerAES.h"

/// Turns a record into an encrypted file and back. Failures throw.
namespace Tumbo::inline Framekeep::FileSaver {

template <class T>
void Encrypt(const SimplerAES& cipher, const Files::Path& path, const T& record) {
    if (!Files::Write(path, cipher.Encrypt(Serialize(record))))
        throw std::runtime_error("Could not save " + path.string());
}

template <class T>
T Decrypt(const SimplerAES& cipher, const Files::Path& path) {
    // An unreadable file makes value() throw. The qualified name reaches the version for plain
    // bytes, not the optional one below.
    return Framekeep::Deserialize<T>(cipher.Decrypt(Files::Read(path).value()));
}

inline std::string ReadFully(std::istream& stream) {
    // Reads from the current position and keeps white space.
    return {std::istreambuf_iterator(stream), {}};
}

template <class T>
std::optional<std::string> SerializeToByteArray(const T* record) {
    // Null gives no bytes at all, unlike an empty record, which still has its mark.
    return record ? std::optional(Serialize(*record)) : std::nullopt;
}

template <class T>
std::optional<T> Deserialize(const std::optional<std::string>& bytes) {
    return bytes ? std::optional(Framekeep::Deserialize<T>(*bytes)) : std::nullopt;
}

} // namespace Tumbo::inline Framekeep::FileSaver
