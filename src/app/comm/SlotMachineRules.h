#pragma once

#include <bit>

/// The guild slot machine's price, which the screen shows and the server charges.
namespace korvane::slot_machine {

inline constexpr int kReels = 5;
inline constexpr int kMostLocks = 3;
inline constexpr int kFreeSpins = 5;
/// Added to every spin once the free ones are used.
inline constexpr int kPaidSurcharge = 20;

/// Reel n (from 1) is held when bit n - 1 of the mask is set.
inline bool isLocked(int mask, int reel) {
    return reel >= 1 && reel <= kReels && ((mask >> (reel - 1)) & 1) != 0;
}

inline int lockCount(int mask) {
    return std::popcount(static_cast<unsigned>(mask) & ((1U << kReels) - 1));
}

/// Holding more reels than allowed costs what holding the most does.
inline int price(int mask, int free_times) {
    const int locks = lockCount(mask);
    const int base = locks <= 1 ? 0 : locks == 2 ? 10 : 40;
    return base + (free_times <= 0 ? kPaidSurcharge : 0);
}

}  // namespace korvane::slot_machine
