// Qt's own dialogs in the programs' language, and the open-file dialog as the programs show it.
//
// The programs speak Chinese and write dates as the system they were made for does, whatever the
// language of the system they run on (LANG, LC_ALL): so do the dialogs and menus Qt draws for
// them (the file dialog, a text box's context menu). The file dialog opens large enough to show
// its name, size, type and date columns whole, centred over the window that opens it and wholly
// on the screen.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <memory>

class QCoreApplication;

namespace orvenda::qtview {

// Makes Chinese (China) the default locale and installs Qt's own Chinese texts, with the few its
// translation lacks, on `app` (which owns the translators).
void SpeakTheProgramsLanguage(QCoreApplication& app);

// The open-file dialog: Qt's own, whatever the desktop (a desktop's native dialog would speak the
// system's language), one existing file to choose, modal to the program. Its size and date
// columns are written in the programs' language, not the system's; it is placed centred over
// `owner` (the screen's centre without one) and wholly on the owner's screen, and once its folder
// is listed its columns are fitted to what they show and it grows to show them whole.
std::unique_ptr<QFileDialog> MakeOpenFileDialog(const QString& caption, const QString& folder,
                                                const QStringList& nameFilters, QWidget* owner);

}  // namespace orvenda::qtview
