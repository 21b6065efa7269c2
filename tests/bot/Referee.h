// Watches a match and writes down whatever breaks the rules. It counts for itself: it uses none of the game's
// own scoring, and knows the table only from snapshots.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/save/GameState.h"

namespace zezavedi::test {

/// It follows a match through relaunches, and picks up from the saved scores wherever one is opened.
class Referee {
public:
    /// Whether the game may wait for the human for any length of time. The bot never keeps it waiting.
    bool HumanMayDawdle = false;

    /// Call it after every frame.
    void Watch();

    const std::vector<std::string>& Faults() const { return _faults; }
    int MovesSeen() const { return _moves; }
    int RoundsSeen() const { return _rounds; }
    int MatchesSeen() const { return _matches; }

private:
    void BeginRound(const game::Managers& all);
    void OnChange(const game::Managers& all);
    void OnMove(const game::MatchState& now);
    void OnRoundEnd(const game::GameState& state);
    void CheckScores(int human, int computer);
    void Require(bool holds, std::string_view rule);

    /// One of the round's tiles. The round is over for good when it is gone.
    Ref<Owner> _roundToken;
    /// The round as last seen, and a cheap summary that shows when to look again.
    game::MatchState _round;
    std::array<int, 3> _summary{};
    bool _roundCounted = false;
    double _lastChange = 0;
    std::array<int, 2> _scores{};

    std::vector<std::string> _faults;
    int _moves = 0;
    int _rounds = 0;
    int _matches = 0;
};

}  // namespace zezavedi::test
