#pragma once

#include <QString>

namespace dvl {

/// Longest password kept in plain text by earlier installations; a stored value
/// longer than this is a password hash.
constexpr int MaxPlainPasswordLength = 20;

/// Whether a stored password value is a plain password of an earlier row.
bool isPlainPassword(const QString &stored);

/// A salted, slow hash of the password (Argon2id in libsodium's string form,
/// longer than MaxPlainPasswordLength); empty when hashing failed.
QString hashPassword(const QString &password);

/// Checks a typed password against a stored value: a plain value must equal it
/// exactly (case-sensitive, in constant time), a hash must verify.
bool verifyPassword(const QString &typed, const QString &stored);

/// Whether a stored value should be replaced by a fresh hash after a
/// successful check: plain values, and hashes made with weaker parameters.
bool passwordNeedsRehash(const QString &stored);

} // namespace dvl
