// A sound module built for another version of the table: a program must refuse it and never
// call any of its functions, each of which ends the process.
#include <cstdlib>

#include "sound/sound_module.h"

namespace {

OrvendaSoundPlayer* Create() { std::abort(); }
void Destroy(OrvendaSoundPlayer*) { std::abort(); }
void Play(OrvendaSoundPlayer*, const char*) { std::abort(); }
void Beep(OrvendaSoundPlayer*, int, int) { std::abort(); }

constexpr OrvendaSoundTable kTable{
    ORVENDA_SOUND_VERSION + 1, sizeof(OrvendaSoundTable), Create, Destroy, Play, Beep};

}  // namespace

extern "C" __attribute__((visibility("default"))) const OrvendaSoundTable* OrvendaSoundEntry(void) {
  return &kTable;
}
