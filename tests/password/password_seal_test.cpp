// The sealed password and answer items: every check keeps its meaning for plain and sealed
// items alike, the recovery reads the password back only with the right answer, and a damaged
// item matches nothing.
#include "password/password_seal.h"

#include <gtest/gtest.h>

#include <string>

namespace orvenda::test {
namespace {

using password::PasswordMatches;

struct MatchCase {
  const char* name;
  const char* stored;  // as stored, plain
  const char* typed;
  bool login;  // the login: stored trimmed too
  bool exact;  // the uninstall gate and the change: stored taken as stored
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class PasswordCheck : public ::testing::TestWithParam<MatchCase> {};

// The same answers for the plain item of an older store and for its sealed form.
TEST_P(PasswordCheck, KeepsItsMeaningPlainAndSealed) {
  const MatchCase& c = GetParam();
  std::string sealed = c.stored, answer = "答案";
  ASSERT_TRUE(password::SealPlainItems(sealed, answer));
  ASSERT_TRUE(password::IsSealed(sealed));
  EXPECT_EQ(sealed.find(c.stored), std::string::npos);
  for (const std::string& item : {std::string(c.stored), sealed}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(PasswordMatches(item, c.typed, true), c.login);
    EXPECT_EQ(PasswordMatches(item, c.typed, false), c.exact);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordCheck,
    ::testing::Values(MatchCase{"Exact", "abc12", "abc12", true, true},
                      MatchCase{"TypedBlanksIgnored", "abc12", "  abc12 ", true, true},
                      MatchCase{"LetterCase", "abc12", "ABC12", false, false},
                      MatchCase{"InnerBlank", "abc12", "abc 12", false, false},
                      MatchCase{"Empty", "abc12", "", false, false},
                      // Blanks at the ends of the stored text: only the login trims them away.
                      MatchCase{"StoredWithBlanks", " ab ", "ab", true, false},
                      MatchCase{"OutsideGbk", "密😀码", " 密😀码", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordSeal, AnEmptyItemMatchesOnlyAnEmptyOrBlankEntry) {
  for (bool login : {true, false}) {
    EXPECT_TRUE(PasswordMatches("", "", login));
    EXPECT_TRUE(PasswordMatches("", "   ", login));
    EXPECT_FALSE(PasswordMatches("", "a", login));
  }
}

TEST(PasswordSeal, OlderPlainItemsAreSealedButNotTheNoPasswordValueOrEmptyOnes) {
  std::string pw = password::kNoPasswordValue, answer = "blue";
  EXPECT_TRUE(password::SealPlainItems(pw, answer));
  EXPECT_EQ(pw, password::kNoPasswordValue);
  EXPECT_TRUE(password::IsSealed(answer));
  const std::string sealedAnswer = answer;
  EXPECT_FALSE(password::SealPlainItems(pw, answer));  // nothing left to seal
  EXPECT_EQ(answer, sealedAnswer);

  std::string empty1, empty2;
  EXPECT_FALSE(password::SealPlainItems(empty1, empty2));
  EXPECT_EQ(empty1, "");
  EXPECT_EQ(empty2, "");
}

TEST(PasswordSeal, TheRecoveryNeedsTheRightAnswerAndFollowsAChange) {
  const password::SealedItems items = password::SealNewPassword("pw1", "我的猫");
  for (const std::string& item : {items.password, items.answer}) {
    EXPECT_TRUE(password::IsSealed(item));
    EXPECT_EQ(item.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(item.find("pw1"), std::string::npos);
    EXPECT_EQ(item.find("我的猫"), std::string::npos);
  }
  EXPECT_TRUE(PasswordMatches(items.password, "pw1", false));

  struct {
    const char* typed;
    bool right;
  } answers[] = {{"我的猫", true}, {"  我的猫 ", true}, {"我的狗", false}, {"", false}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.typed);
    const password::Recovery r = password::RecoverPassword(items.password, items.answer, a.typed);
    EXPECT_EQ(r.answerRight, a.right);
    EXPECT_EQ(r.password, a.right ? std::optional<std::string>("pw1") : std::nullopt);
  }

  const std::string changed = password::SealChangedPassword("new2", items.answer);
  EXPECT_FALSE(PasswordMatches(changed, "pw1", true));
  EXPECT_TRUE(PasswordMatches(changed, "new2", true));
  EXPECT_EQ(password::RecoverPassword(changed, items.answer, "我的猫").password, "new2");
  // The fixed no-password value that cancelling stores is shown as it is.
  EXPECT_EQ(password::RecoverPassword(password::kNoPasswordValue, items.answer, "我的猫").password,
            password::kNoPasswordValue);
}

TEST(PasswordSeal, APlainAnswerIsComparedTrimmedAndShowsThePlainPassword) {
  const password::Recovery right = password::RecoverPassword(" pw ", " 红色 ", "红色");
  EXPECT_TRUE(right.answerRight);
  EXPECT_EQ(right.password, " pw ");  // as stored
  EXPECT_FALSE(password::RecoverPassword("pw", "红色", "红").answerRight);
}

// A damaged item never crashes and never runs for ever: the check fails as a wrong password
// would, and the recovery reads nothing back.
TEST(PasswordSeal, DamagedItemsMatchNothing) {
  const password::SealedItems items = password::SealNewPassword("pw1", "ans");
  const std::string& p = items.password;
  const std::string& a = items.answer;
  std::string costly = p;
  const size_t m = costly.find("m=");
  ASSERT_NE(m, std::string::npos);
  costly.replace(m, costly.find(',', m) - m, "m=4294967295");
  const std::string damagedPasswords[] = {
      "orv9" + p.substr(4),       // unknown version
      p.substr(0, p.size() / 2),  // truncated
      p.substr(0, p.rfind('|')),  // a field missing
      "orv1|?" + p.substr(6),     // bad mark
      "orv1|",                    // nothing after the prefix
      costly,                     // a cost no check of ours runs
      p + "|x",                   // a field too many
  };
  for (const std::string& d : damagedPasswords) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(PasswordMatches(d, "pw1", true));
    EXPECT_FALSE(PasswordMatches(d, "pw1", false));
    EXPECT_FALSE(PasswordMatches(d, d, true));
    const password::Recovery r = password::RecoverPassword(d, a, "ans");
    EXPECT_TRUE(r.answerRight);
    EXPECT_EQ(r.password, std::nullopt);
  }
  const std::string damagedAnswers[] = {
      a.substr(0, a.size() - 4),                         // truncated: wrong key length
      "orv1|" + a.substr(5, a.find('|', 5) - 5) + "|x",  // fields missing
      "orv1|!!|!!|!!|!!",                                // not base64
  };
  for (const std::string& d : damagedAnswers) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(password::RecoverPassword(p, d, "ans").answerRight);
    // A change still stores a password that the checks accept, without a recovery seal.
    const std::string changed = password::SealChangedPassword("x", d);
    EXPECT_TRUE(PasswordMatches(changed, "x", false));
  }
}

}  // namespace
}  // namespace orvenda::test
