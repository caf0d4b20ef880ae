// Message boxes and the open-file dialog on screen. Both run a nested event loop, so the
// program's timers keep ticking while they are open; both are modal to the program.
//
// Unattended mode (ORVENDA_UNATTENDED=1), for end-to-end runs: a message box writes the line
//   MSGBOX|<title>|<style>|<text, its line breaks written as \n>
// to standard error (a box whose text is a secret writes kSecretWithheld in its place) and
// answers with its default button at once; a file dialog writes
//   FILEDIALOG|<title>
// and answers Cancel.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "desktop/services.h"
#include "forms/program.h"

namespace orvenda::qtview {

// True in unattended mode, and once AnswerWithoutAPerson was called.
bool Unattended();
// From now on every message box and file dialog is answered at once as in unattended mode (the
// session is ending: nobody may be there to answer), and those open now are closed with their
// Cancel or escape answer. Without the display (`display` false), those open now are left as they
// are, and only what comes after is answered so.
void AnswerWithoutAPerson(bool display = true);

// The line an unattended message box writes (without the line end); a secret's text is never
// written.
inline constexpr const char* kSecretWithheld = "(a secret: not written)";
std::string UnattendedBoxLine(const std::string& title, int style, const std::string& text,
                              desktop::BoxText kind = desktop::BoxText::Plain);

// A filter of the programs ("描述|*.jpg|描述|*.Gif") as Qt's name filters, each pattern in its
// own, lower and upper case so that it matches case-insensitively: "描述 (*.jpg *.JPG)".
QStringList NameFilters(const std::string& filter);

// The program whose handler shows the box; when the program ends while the box is open, End
// unwinds that handler as soon as the box has closed.
using ProgramOf = std::function<forms::Program*()>;

// The width a message box needs so that the window manager's title bar shows its whole title
// beside the bar's buttons.
int TitleRoom(const QString& title);

class QtMessageBoxes : public desktop::MessageBoxes {
 public:
  explicit QtMessageBoxes(ProgramOf program) : program_(std::move(program)) {}
  int Show(const std::string& text, int style, const std::string& title,
           desktop::BoxText kind) override;

 private:
  ProgramOf program_;
};

class QtFileDialog : public desktop::FileDialog {
 public:
  explicit QtFileDialog(ProgramOf program) : program_(std::move(program)) {}
  std::optional<std::string> Open(const std::string& title, const std::string& filter,
                                  const std::string& initDir) override;

 private:
  ProgramOf program_;
};

// After a nested event loop: when the program ended meanwhile, End unwinds the handler.
void UnwindIfEnded(forms::Program* program);

}  // namespace orvenda::qtview
