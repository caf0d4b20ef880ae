/*
 * Keeps the administrator password and the hint answer as store lines that libsodium seals.
 * Setting a password creates a recovery key pair. The answer item holds the secret key, encrypted
 * under an Argon2id key derived from the trimmed answer. The password item holds an Argon2id hash
 * for checks and the password sealed to the public key. A recovery derives the key from the typed
 * answer, opens the secret key (a wrong answer fails authentication there) and unseals the
 * password.
 */
#include "password/password_seal.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace orvenda::password {

namespace {

// IsSealed accepts any digits after "orv", so an item of another version counts as sealed but
// fails Fields here.
constexpr std::string_view kPrefix = "orv1|";
constexpr char kTrimmedMark = '=', kBlanksMark = '~';

// The cost of every hash and key derivation: libsodium's interactive setting.
constexpr unsigned long long kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
// ParsePassword requires these same limits of a stored hash. Changing them turns every existing
// password item into a damaged one.
constexpr size_t kMem = crypto_pwhash_MEMLIMIT_INTERACTIVE;

using Bytes = std::vector<unsigned char>;

// A buffer for a key that is wiped when it goes.
template <size_t N>
struct SecretKey {
  // Copying is deleted, so exactly one object owns and zeroes each key.
  std::array<unsigned char, N> bytes{};
  SecretKey() = default;
  SecretKey(const SecretKey&) = delete;
  SecretKey& operator=(const SecretKey&) = delete;
  ~SecretKey() { sodium_memzero(bytes.data(), bytes.size()); }
  unsigned char* data() { return bytes.data(); }
};

void Init() {
  // The function-local static runs sodium_init once. Results 0 and 1 (already started) both count
  // as ready; a failure throws on this call and every later one.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the cryptography library cannot be started");
}

std::string Base64(const unsigned char* data, size_t size) {
  // ENCODED_LEN counts the terminating zero. For example, 32 bytes give 44 characters plus 1, so
  // 45, cut back to 44 below.
  std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

// The bytes of a base64 field; nullopt when it is not base64 or not of the expected size
// (any size when expected is 0).
std::optional<Bytes> FromBase64(std::string_view text, size_t expected = 0) {
  // Decoding never yields more bytes than characters, so a buffer the size of the text always
  // suffices.
  Bytes out(text.size());
  size_t size = 0;
  const char* end = nullptr;
  // end must reach the text's end, so trailing characters make the field invalid rather than being
  // ignored.
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &size, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size() || (expected != 0 && size != expected))
    return std::nullopt;
  out.resize(size);
  return out;
}

// The fields after the prefix, split at '|'; nullopt without the prefix or with another count.
std::optional<std::vector<std::string_view>> Fields(std::string_view item, size_t count) {
  // For example, "orv1|=|h|s" gives "=", "h" and "s". A trailing bar gives an empty last field,
  // which is how a password item without a sealed part parses.
  if (!item.starts_with(kPrefix)) return std::nullopt;
  item.remove_prefix(kPrefix.size());
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t bar = item.find('|');
    fields.push_back(item.substr(0, bar));
    if (bar == std::string_view::npos) break;
    item.remove_prefix(bar + 1);
  }
  if (fields.size() != count) return std::nullopt;
  return fields;
}

struct PasswordFields {
  char mark;
  std::string hash;
  std::string_view sealed;
};

std::optional<PasswordFields> ParsePassword(std::string_view item) {
  const auto f = Fields(item, 3);
  if (!f || (*f)[0].size() != 1 || ((*f)[0][0] != kTrimmedMark && (*f)[0][0] != kBlanksMark))
    return std::nullopt;
  // A hash of another cost, or no hash at all, is damage: it is never verified, so that a
  // damaged item cannot make a check run for ever.
  std::string hash((*f)[1]);
  // STRBYTES includes the terminating zero, so a real hash string is shorter. needs_rehash is
  // nonzero both for a malformed string and for other limits.
  if (hash.size() >= crypto_pwhash_STRBYTES ||
      crypto_pwhash_str_needs_rehash(hash.c_str(), kOps, kMem) != 0)
    return std::nullopt;
  return PasswordFields{(*f)[0][0], std::move(hash), (*f)[2]};
}

struct AnswerFields {
  Bytes salt, nonce, lockedKey, publicKey;
};

std::optional<AnswerFields> ParseAnswer(std::string_view item) {
  const auto f = Fields(item, 4);
  if (!f) return std::nullopt;
  // Each field must decode to exactly the size its primitive reads, so a wrong size rejects the
  // item before any buffer is used.
  auto salt = FromBase64((*f)[0], crypto_pwhash_SALTBYTES);
  auto nonce = FromBase64((*f)[1], crypto_secretbox_NONCEBYTES);
  auto locked = FromBase64((*f)[2], crypto_secretbox_MACBYTES + crypto_box_SECRETKEYBYTES);
  auto pk = FromBase64((*f)[3], crypto_box_PUBLICKEYBYTES);
  if (!salt || !nonce || !locked || !pk) return std::nullopt;
  return AnswerFields{std::move(*salt), std::move(*nonce), std::move(*locked), std::move(*pk)};
}

// The key that locks the recovery secret key, from the trimmed answer and the salt.
bool AnswerKey(const std::string& answer, const Bytes& salt,
               SecretKey<crypto_secretbox_KEYBYTES>& key) {
  return crypto_pwhash(key.data(), crypto_secretbox_KEYBYTES, answer.data(), answer.size(),
                       salt.data(), kOps, kMem, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

std::string HashPassword(const std::string& trimmed) {
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, trimmed.data(), trimmed.size(), kOps, kMem,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("out of memory while hashing the password");
  return out;
}

// The password item: the hash of the trimmed text, and the text as stored sealed to the public
// key (no sealed part without one).
std::string PasswordItem(const std::string& asStored, const Bytes* publicKey) {
  // Only the hash uses the trimmed text. For example, " ab" gets '~', the hash of "ab", and " ab"
  // sealed, so a recovery shows the blank too.
  const std::string trimmed = common::Trim(asStored);
  std::string item(kPrefix);
  item += trimmed == asStored ? kTrimmedMark : kBlanksMark;
  item += '|';
  item += HashPassword(trimmed);
  item += '|';
  if (publicKey) {
    // Opening this anonymous seal needs the recovery secret key, which only the answer unlocks.
    Bytes sealed(crypto_box_SEALBYTES + asStored.size());
    crypto_box_seal(sealed.data(), reinterpret_cast<const unsigned char*>(asStored.data()),
                    asStored.size(), publicKey->data());
    item += Base64(sealed.data(), sealed.size());
  }
  return item;
}

// A new recovery key pair locked with the answer: the answer item, and the public key.
std::string AnswerItem(const std::string& answer, Bytes& publicKey) {
  // The caller receives publicKey and seals the password to it. The secret key leaves this
  // function only in its encrypted form.
  publicKey.assign(crypto_box_PUBLICKEYBYTES, 0);
  SecretKey<crypto_box_SECRETKEYBYTES> secret;
  crypto_box_keypair(publicKey.data(), secret.data());
  Bytes salt(crypto_pwhash_SALTBYTES), nonce(crypto_secretbox_NONCEBYTES);
  // The salt and nonce are fresh for each answer item and are stored in it, so a recovery can
  // derive the same key.
  randombytes_buf(salt.data(), salt.size());
  randombytes_buf(nonce.data(), nonce.size());
  SecretKey<crypto_secretbox_KEYBYTES> key;
  if (!AnswerKey(common::Trim(answer), salt, key))
    throw std::runtime_error("out of memory while sealing the answer");
  Bytes locked(crypto_secretbox_MACBYTES + crypto_box_SECRETKEYBYTES);
  crypto_secretbox_easy(locked.data(), secret.data(), crypto_box_SECRETKEYBYTES, nonce.data(),
                        key.data());
  return std::string(kPrefix) + Base64(salt.data(), salt.size()) + "|" +
         Base64(nonce.data(), nonce.size()) + "|" + Base64(locked.data(), locked.size()) + "|" +
         Base64(publicKey.data(), publicKey.size());
}

}  // namespace

// "orv" and a version number before the first bar: a sealed item, of this version or of
// another, which no check here can read.
bool IsSealed(const std::string& item) {
  const size_t bar = item.find('|');
  // bar <= 3 rejects "orv|", which has no digits. "orv12|" passes; "orvX|" does not.
  if (bar == std::string::npos || bar <= 3 || !item.starts_with("orv")) return false;
  for (size_t k = 3; k < bar; ++k)
    if (item[k] < '0' || item[k] > '9') return false;
  return true;
}

void Wipe(std::string& secret) {
  sodium_memzero(secret.data(), secret.size());
  secret.clear();
}

bool PasswordItemDamaged(const std::string& passwordItem) {
  return IsSealed(passwordItem) && !ParsePassword(passwordItem);
}

bool PasswordMatches(const std::string& passwordItem, const std::string& typed, bool trimStored) {
  std::string entry = common::Trim(typed);
  struct Wiped {
    std::string& text;
    ~Wiped() { Wipe(text); }
  } wiped{entry};
  if (!IsSealed(passwordItem))
    return entry == (trimStored ? common::Trim(passwordItem) : passwordItem);
  Init();
  const auto p = ParsePassword(passwordItem);
  if (!p) return false;
  // A '~' item had blanks at its ends, so a trimmed entry can equal only its trimmed form.
  if (!trimStored && p->mark != kTrimmedMark) return false;
  return crypto_pwhash_str_verify(p->hash.c_str(), entry.data(), entry.size()) == 0;
}

SealedItems SealNewPassword(const std::string& password, const std::string& answer) {
  Init();
  Bytes publicKey;
  SealedItems items;
  // The answer item comes first because making it creates the public key that the password item is
  // sealed to.
  items.answer = AnswerItem(answer, publicKey);
  items.password = PasswordItem(password, &publicKey);
  return items;
}

std::string SealChangedPassword(const std::string& password, const std::string& answerItem) {
  Init();
  const auto a = ParseAnswer(answerItem);
  return PasswordItem(password, a ? &a->publicKey : nullptr);
}

Recovery RecoverPassword(const std::string& passwordItem, const std::string& answerItem,
                         const std::string& typed) {
  const std::string answer = common::Trim(typed);
  Recovery r;
  if (!IsSealed(answerItem)) {
    r.answerRight = answer == common::Trim(answerItem);
    if (r.answerRight && !IsSealed(passwordItem)) r.password = passwordItem;
    return r;
  }
  Init();
  const auto a = ParseAnswer(answerItem);
  if (!a) return r;
  SecretKey<crypto_secretbox_KEYBYTES> key;
  SecretKey<crypto_box_SECRETKEYBYTES> secret;
  // No answer hash is stored. A wrong answer derives a wrong key, the secret box's authentication
  // fails, and answerRight stays false.
  if (!AnswerKey(answer, a->salt, key) ||
      crypto_secretbox_open_easy(secret.data(), a->lockedKey.data(), a->lockedKey.size(),
                                 a->nonce.data(), key.data()) != 0)
    return r;
  // From here answerRight stays true even if the password cannot be read, which lets callers tell
  // a damaged record from a wrong answer.
  r.answerRight = true;
  if (!IsSealed(passwordItem)) {
    r.password = passwordItem;
    return r;
  }
  const auto p = ParsePassword(passwordItem);
  if (!p) return r;
  const auto sealed = FromBase64(p->sealed);
  // An empty sealed field, written without a public key, ends here.
  if (!sealed || sealed->size() < crypto_box_SEALBYTES) return r;
  std::string plain(sealed->size() - crypto_box_SEALBYTES, '\0');
  if (crypto_box_seal_open(reinterpret_cast<unsigned char*>(plain.data()), sealed->data(),
                           sealed->size(), a->publicKey.data(), secret.data()) != 0)
    return r;
  r.password = std::move(plain);
  return r;
}

bool SealPlainItems(std::string& passwordItem, std::string& answerItem) {
  bool changed = false;
  Bytes publicKey;
  // A plain answer gets a fresh key pair. A sealed answer lends its public key, while a damaged or
  // empty answer leaves publicKey empty.
  if (!IsSealed(answerItem) && !answerItem.empty()) {
    Init();
    answerItem = AnswerItem(answerItem, publicKey);
    changed = true;
  } else if (const auto a = ParseAnswer(answerItem)) {
    publicKey = a->publicKey;
  }
  // For example, a plain " 123" becomes a '~' item, which only the login can match, and it gets a
  // sealed part only if a public key was found.
  if (!IsSealed(passwordItem) && !passwordItem.empty() && passwordItem != kNoPasswordValue) {
    Init();
    passwordItem = PasswordItem(passwordItem, publicKey.empty() ? nullptr : &publicKey);
    changed = true;
  }
  return changed;
}

}  // namespace orvenda::password
