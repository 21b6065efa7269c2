// The seats at the table, by the numbers under which a saved match knows them.
#pragma once

namespace zezavedi::game {

inline constexpr int NoSeat = -1;
/// At the bottom of the screen.
inline constexpr int HumanSeat = 0;
/// At the top.
inline constexpr int ComputerSeat = 1;
/// The side seats are dealt to in a four-seat match, which no menu starts. They never take a turn.
inline constexpr int LeftSeat = 2;
inline constexpr int RightSeat = 3;

inline constexpr int SeatCount = 4;

constexpr bool TakesTurns(int seat) {
    return seat == HumanSeat || seat == ComputerSeat;
}

constexpr int OpponentOf(int seat) {
    return seat == HumanSeat ? ComputerSeat : HumanSeat;
}

}  // namespace zezavedi::game
