/*
 * Gives a link label its pointer-over or idle colour and underline, and points a sound player at a
 * file of the given folder before sending it "sound".
 */
#include "common/ui/looks.h"

namespace orvenda::common {

void LinkHoverLook(forms::Label& link) {
  link.ForeColor(0xFF);
  link.FontUnderline(true);
}

void LinkIdleLook(forms::Label& link, forms::Color idle) {
  link.ForeColor(idle);
  link.FontUnderline(false);
}

void PlaySound(forms::SoundPlayer& player, const std::string& folderText, const std::string& file) {
  player.FileName(folderText + file);
  player.Command("sound");
}

}  // namespace orvenda::common
