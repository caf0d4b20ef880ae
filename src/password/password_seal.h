// How the administrator password and the hint answer are kept in the settings store.
//
// Neither is ever stored in a form that can be read back from the store files. Each stays one
// line of 12text.dll, marked by the prefix "orv1|":
//   Password   orv1|<mark>|<Argon2id hash of the trimmed password>|<the password as stored,
//              sealed to the recovery key pair's public key>
//   HintAnswer orv1|<salt>|<nonce>|<the recovery key pair's secret key, encrypted with a key
//              derived from the trimmed answer by Argon2id>|<the public key>
// The mark is "=" when the password was stored trimmed, "~" when the stored text had blanks at
// its ends (then only the login, which trims the stored text too, can match it).
// A plain value of an older store file is compared as it is; SealPlainItems turns it into the
// sealed form, so the next save writes that. The fixed no-password value that cancelling
// protection stores is no secret and stays plain. Empty items stay empty.
// Nothing here writes a password, an answer or a key anywhere but into the returned items.
#pragma once

#include <optional>
#include <string>

namespace orvenda::password {

// The fixed value that cancelling protection stores as the password.
inline constexpr const char* kNoPasswordValue = "11100111";

// Whether the typed text, trimmed, is the stored password. trimStored: the stored text is
// trimmed before the comparison (the login), else taken as stored (the uninstall gate and the
// change). Exact and case-sensitive; a damaged item matches nothing.
bool PasswordMatches(const std::string& passwordItem, const std::string& typed, bool trimStored);

// The items for a newly set password and answer (both already trimmed): a fresh recovery key
// pair, the answer item holding it, and the password item sealed to it.
struct SealedItems {
  std::string password;
  std::string answer;
};
SealedItems SealNewPassword(const std::string& password, const std::string& answer);

// The password item for a changed password (trimmed), sealed to the recovery key of the answer
// item as it stands, so that the recovery shows the new password.
std::string SealChangedPassword(const std::string& password, const std::string& answerItem);

// The recovery with a typed answer: whether the answer, trimmed, is the stored answer, trimmed
// (an empty typed answer is the caller's to refuse first), and then the password as stored;
// nullopt when it cannot be read back (a damaged item).
struct Recovery {
  bool answerRight = false;
  std::optional<std::string> password;
};
Recovery RecoverPassword(const std::string& passwordItem, const std::string& answerItem,
                         const std::string& typed);

// Seals plain items of an older store: returns true when either item was changed.
bool SealPlainItems(std::string& passwordItem, std::string& answerItem);

// Whether a password item is sealed but cannot be read (damaged, or of another version): no typed
// password can match it, and the person is told so rather than that the password is wrong.
bool PasswordItemDamaged(const std::string& passwordItem);

// Overwrites a text that held a secret where it lies, then empties it.
void Wipe(std::string& secret);

// Whether an item is in a sealed form: "orv", a version number and a bar. One of another
// version counts as damaged: it matches nothing and is never taken for a plain password.
bool IsSealed(const std::string& item);

}  // namespace orvenda::password
