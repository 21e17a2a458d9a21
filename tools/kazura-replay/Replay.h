// Replays seeded games through the playback as a face shows them, paced for speech on a clock advanced by hand,
// and writes down everything the player would see and hear: the trace of the steps as shown, every
// notification with the pause that holds it, the game log, the notes, the hint and the answers to T, W and R.
// Two builds of the core that print the same replay show the same game in the same words at the same pace.
#pragma once

#include "play/Translate.h"

#include <cstdint>
#include <string>

namespace kazura {

// `games` games of `players` players dealt from `seed`, the human playing the simulator's policy; the text
// written, one line per item.
std::string Replay(int players, std::uint64_t seed, int games, const Translate& translate);

} // namespace kazura
