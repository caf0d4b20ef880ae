/*
 * Writes and deletes a desktop-session autostart entry as a .desktop file in the autostart folder.
 * Write checks the entry name, creates the folder and builds the text with EntryText, which
 * escapes the display name with EscapeStringValue and passes the command path through
 * QuoteExecArgument and then EscapeStringValue. It fills a temporary file in the same folder and
 * renames it over the entry. Each failure goes through a local lambda that prints to standard
 * error and returns AutostartResult::Failed. Delete unlinks the entry and counts a missing one as
 * done.
 */
#include "desktop/autostart_xdg.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop/programfolder.h"

namespace orvenda::desktop {

namespace fs = std::filesystem;

namespace {

// The name must be exactly one file name in the folder: empty, ".", "..", a slash or a NUL would
// name another file or none.
bool ValidName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

fs::path HomeFolder() {
  // HOME counts only when it is absolute; otherwise the password database's home of the real user
  // is used, and "/" is the last resort.
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // write may store fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is retried, and a failing or zero-byte write gives false.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string QuoteExecArgument(std::string_view arg) {
  // An empty argument is quoted so it stays one argument, as "". Example: /opt/my app/run becomes
  // "/opt/my app/run" with the quotes.
  const bool quote = arg.empty() || arg.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != arg.npos;
  std::string out;
  if (quote) out += '"';
  for (char c : arg) {
    if (c == '%') {
      // '%' is doubled whether or not the argument is quoted: 50% becomes 50%%.
      out += "%%";
      continue;
    }
    // The four escaped characters are all in the reserved set, so an unquoted argument never holds
    // them.
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
  }
  if (quote) out += '"';
  return out;
}

std::string EscapeStringValue(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case ' ':
        // Only a blank at position 0 becomes \s; later blanks stay: " a b" becomes "\sa b".
        out += i == 0 ? "\\s" : " ";
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

XdgAutostart::XdgAutostart(std::string displayName) : displayName_(std::move(displayName)) {}

fs::path XdgAutostart::Folder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    return fs::path(xdg) / "autostart";
  return HomeFolder() / ".config" / "autostart";
}

std::string XdgAutostart::EntryText(const std::string& displayName,
                                    const std::string& commandPath) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         EscapeStringValue(displayName) + "\n" +
         "Exec=" + EscapeStringValue(QuoteExecArgument(commandPath)) + "\n" + "Terminal=false\n";
}

AutostartResult XdgAutostart::Write(const std::string& name, const std::string& commandPath) {
  const fs::path folder = Folder();
  const fs::path entry = folder / (name + ".desktop");
  // The message on standard error always names the entry, while the returned reason names `where`,
  // which is the folder or the entry.
  const auto fail = [&](const fs::path& where, const std::string& why) {
    std::fprintf(stderr, "%s: cannot write the autostart entry %s: %s\n", displayName_.c_str(),
                 entry.c_str(), why.c_str());
    return AutostartResult::Failed(where.string() + ": " + why);
  };
  // The name is checked before any file work, since it is joined into both paths.
  if (!ValidName(name)) return fail(entry, "not a valid entry name");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail(folder, ec.message());
  const std::string text = EntryText(displayName_, NativePath(commandPath).string());
  // A dot-named temporary in the same folder lets the rename replace the entry in one step within
  // one file system; mkostemp fills in the six X's, creates the file exclusively and keeps it from
  // child processes.
  std::string temp = (folder / ("." + name + ".desktop.XXXXXX")).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail(folder, std::strerror(errno));
  // The && chain stops at the first failing step. The mode is set because mkostemp creates the
  // file with mode 0600. fsync puts the contents on disk before the file appears under the entry's
  // name.
  const bool written = WriteAll(fd, text) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  // errno is saved right away so that close cannot overwrite the reason a write step failed.
  const int err = errno;
  if (::close(fd) != 0 || !written) {
    const int closeErr = errno;
    ::unlink(temp.c_str());
    // The reason is the write step's error when one failed, otherwise close's; the temporary file
    // is removed in both cases.
    return fail(entry, std::strerror(written ? closeErr : err));
  }
  if (::rename(temp.c_str(), entry.c_str()) != 0) {
    const int renameErr = errno;
    ::unlink(temp.c_str());
    return fail(entry, std::strerror(renameErr));
  }
  return AutostartResult::Done();
}

AutostartResult XdgAutostart::Delete(const std::string& name) {
  const fs::path entry = Folder() / (name + ".desktop");
  const auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "%s: cannot delete the autostart entry %s: %s\n", displayName_.c_str(),
                 entry.c_str(), why.c_str());
    return AutostartResult::Failed(entry.string() + ": " + why);
  };
  if (!ValidName(name)) return fail("not a valid entry name");
  // ENOENT counts as success, so deleting an entry that does not exist does nothing.
  if (::unlink(entry.c_str()) != 0 && errno != ENOENT) return fail(std::strerror(errno));
  return AutostartResult::Done();
}

}  // namespace orvenda::desktop
