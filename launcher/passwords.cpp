#include "passwords.h"

#include <QByteArray>
#include <sodium.h>

namespace dvl {
namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Parameters of new hashes: libsodium's interactive set (64 MiB, about a
// tenth of a second), fitting a login dialog.
constexpr unsigned long long OpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t MemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// UTF-8 bytes that are wiped when they go out of scope.
class SecretBytes {
public:
    explicit SecretBytes(const QString &text) : m_bytes(text.toUtf8()) {}
    ~SecretBytes() {
        if (!m_bytes.isEmpty()) sodium_memzero(m_bytes.data(), size_t(m_bytes.size()));
    }
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;
    const char *data() const { return m_bytes.constData(); }
    size_t size() const { return size_t(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

// Equal texts of any length compared without a timing that depends on where
// they differ: both are hashed to fixed-size digests first.
bool equalInConstantTime(const QString &a, const QString &b) {
    const SecretBytes left(a), right(b);
    unsigned char da[crypto_generichash_BYTES], db[crypto_generichash_BYTES];
    crypto_generichash(da, sizeof da, reinterpret_cast<const unsigned char *>(left.data()), left.size(),
                       nullptr, 0);
    crypto_generichash(db, sizeof db, reinterpret_cast<const unsigned char *>(right.data()), right.size(),
                       nullptr, 0);
    const bool equal = sodium_memcmp(da, db, sizeof da) == 0;
    sodium_memzero(da, sizeof da);
    sodium_memzero(db, sizeof db);
    return equal;
}

} // namespace

bool isPlainPassword(const QString &stored) {
    return stored.size() <= MaxPlainPasswordLength;
}

QString hashPassword(const QString &password) {
    if (!sodiumReady()) return {};
    const SecretBytes secret(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.data(), secret.size(), OpsLimit, MemLimit) != 0) return {};
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString &typed, const QString &stored) {
    if (!sodiumReady()) return false;
    if (isPlainPassword(stored)) return equalInConstantTime(typed, stored);
    const QByteArray hash = stored.toLatin1();
    if (hash.size() >= crypto_pwhash_STRBYTES) return false;
    const SecretBytes secret(typed);
    return crypto_pwhash_str_verify(hash.constData(), secret.data(), secret.size()) == 0;
}

bool passwordNeedsRehash(const QString &stored) {
    if (isPlainPassword(stored)) return true;
    if (!sodiumReady()) return false;
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(hash.constData(), OpsLimit, MemLimit) != 0;
}

} // namespace dvl
