// The player's questions about the game on screen, answered for the ear from what the board shows and never ahead
// of it: T what is on the table, W whose turn it is with his hidden tiles and the places so far, R everything told
// since his last turn again, and H the hint.
#pragma once

#include "play/Playback.h"
#include "play/Words.h"

#include <string>

namespace kazura {

std::string TableAnswer(const Playback& playback, const Words& words);
std::string TurnAnswer(const Playback& playback, const Words& words);
std::string RepeatAnswer(const Playback& playback, const Words& words);
// On his turn the hint with its reason; after the end that the game is over; otherwise that a hint waits for his
// turn: as said, and as the notes show it.
std::string HintAnswer(const Playback& playback, const Words& words);
std::string HintShown(const Playback& playback, const Words& words);

} // namespace kazura
