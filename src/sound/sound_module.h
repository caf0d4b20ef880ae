// The boundary between the programs and OrvendaSound.so, the loadable module that holds the
// audio stack (Qt Multimedia and everything it maps). A program loads the module from its own
// folder the first time a sound has to play, so that an idle program never maps that stack.
//
// A C interface: no C++ object, exception or allocation crosses it. The module's one exported
// symbol, OrvendaSoundEntry, hands out a table of functions; a program uses the table only when
// its version and size are the ones the program was built with. Paths cross as native UTF-8
// paths the program has already checked. Every function is called on the thread of the running
// QApplication.
#pragma once

#include <stdint.h>

extern "C" {

// Raised whenever the table or the meaning of one of its functions changes.
#define ORVENDA_SOUND_VERSION 1u
// The module's file name in the program folder, and the name of its entry point.
#define ORVENDA_SOUND_FILE "OrvendaSound.so"
#define ORVENDA_SOUND_ENTRY "OrvendaSoundEntry"

// The sound effect and the tone of one program; opaque outside the module.
typedef struct OrvendaSoundPlayer OrvendaSoundPlayer;

typedef struct OrvendaSoundTable {
  uint32_t version;  // ORVENDA_SOUND_VERSION as the module was built
  uint32_t size;     // sizeof(OrvendaSoundTable) as the module was built
  // A new player; NULL when none can be made (no QApplication, out of memory).
  OrvendaSoundPlayer* (*create)(void);
  // Stops what the player plays and frees it.
  void (*destroy)(OrvendaSoundPlayer* player);
  // Starts the WAV file at nativePath and returns at once; the sound playing is replaced.
  // Silent without an audio output or when the file cannot be played.
  void (*play)(OrvendaSoundPlayer* player, const char* nativePath);
  // Starts a sine tone of frequencyHz for durationMs and returns at once; the tone playing is
  // replaced. Silent when no output can play it.
  void (*beep)(OrvendaSoundPlayer* player, int frequencyHz, int durationMs);
} OrvendaSoundTable;

// The entry point: the module's table, valid for as long as the module is loaded.
const OrvendaSoundTable* OrvendaSoundEntry(void);
typedef const OrvendaSoundTable* (*OrvendaSoundEntryFunction)(void);

}  // extern "C"
