// Builds a computer player's view: seen, unseen and sorted counts, tie-break order, the human's holding.
#include "players/OpponentView.h"

#include <array>
#include <cstdint>
#include <utility>

namespace kazura {

namespace {

// Byte n holds n: how many tiles show each number in the whole set.
constexpr std::uint64_t kWholeSet = 0x0706050403020100ULL;

// For each set of missed numbers (bit n for number n), a mask with 0xFF in the bytes of those numbers.
constexpr std::array<std::uint64_t, 256> MakeMissedByteMasks()
{
    std::array<std::uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        for (int n = 0; n < 8; ++n) {
            if (bits & (1u << n))
                masks[bits] |= std::uint64_t{0xFF} << (8 * n);
        }
    }
    return masks;
}
constexpr auto kMissedByteMasks = MakeMissedByteMasks();

} // namespace

namespace {

// The hidden tiles of every hand but the viewer's own.
PackedTally SeenInHands(const GameState& game, int viewer)
{
    PackedTally seen;
    for (int q = 1; q <= game.playerCount; ++q) {
        if (q != viewer)
            seen.bytes += game.hiddenTally[q].bytes;
    }
    return seen;
}

PackedTally Unseen(const GameState& game, const PackedTally& seen, unsigned missedMask)
{
    // Every byte stays within 0 to 7, so one subtraction works out all seven counts at once.
    return PackedTally{(kWholeSet - seen.bytes - game.faceUpTally.bytes) & ~kMissedByteMasks[missedMask & 0xFF]};
}

} // namespace

PackedTally UnseenTiles(const GameState& game, int viewer, unsigned missedMask)
{
    return Unseen(game, SeenInHands(game, viewer), missedMask);
}

void OpponentView::CountUnseenTiles(const GameState& game, int player, RandomSource& random)
{
    const PackedTally seen = SeenInHands(game, player);
    const PackedTally unseen = Unseen(game, seen, game.missedMask[player]);
    for (int n = 1; n <= kHighestNumber; ++n) {
        seenInHands[n] = seen[n];
        unseenCount[n] = unseen[n];
    }
    SortUnseenCounts();
    ShuffleNumberOrder(random);
    CountHumanHand(game.hiddenTally[kHuman]);
}

void OpponentView::SortUnseenCounts()
{
    // The counts are single digits 0 to 7: tally them, then write them out from the largest down.
    PackedTally tally;
    for (int n = 1; n <= kHighestNumber; ++n)
        tally.Add(unseenCount[n]);
    int i = 1;
    for (int value = kHighestNumber; i <= kHighestNumber; --value) {
        for (int k = tally[value]; k > 0; --k)
            unseenSorted[i++] = value;
    }
}

void OpponentView::ShuffleNumberOrder(RandomSource& random)
{
    for (int i = 1; i <= kHighestNumber; ++i)
        numberOrder[i] = i;
    for (int i = 1; i <= kHighestNumber; ++i)
        std::swap(numberOrder[i], numberOrder[UniformFrom1To(random, kHighestNumber)]);
}

void OpponentView::CountHumanHand(const PackedTally& humanHidden)
{
    for (int n = 1; n <= kHighestNumber; ++n)
        humanHeld[n] = humanHidden[n];
}

} // namespace kazura
