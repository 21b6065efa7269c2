// A match as it is stored. The names and the order of the fields are those of the stored text.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/description/Description.h"
#include "game/model/TileOrientation.h"

namespace zezavedi::game {

/// A list whose elements are each stored with the name of their type.
template <class T>
using TaggedList = std::vector<std::variant<T>>;

template <class T>
std::vector<T> Untagged(const TaggedList<T>& list) {
    std::vector<T> values;
    for (const std::variant<T>& element : list) {
        values.push_back(std::get<T>(element));
    }
    return values;
}

/// A snapshot of one round. Tiles and faces appear by their ids.
struct MatchState {
    /// In the order in which they joined the table. The positions and rotations follow this list.
    TaggedList<int> board;
    float cam_pos_x = 0;
    float cam_pos_y = 0;
    /// For each face of each tile on the table: the face that it touches, or -1.
    TaggedList<int> connections;
    /// For each arm: whether it has made its first, second, third and fourth turn.
    TaggedList<bool> crossed_bounders;
    int currentPlayer = 0;
    TaggedList<float> final_positions_x;
    TaggedList<float> final_positions_y;
    /// The round has ended.
    bool game_over = false;
    /// The boneyard, in the order of drawing.
    TaggedList<int> graveyard;
    int graveyard_buttons_quant = 0;
    TaggedList<int> handCPU1;
    TaggedList<int> handCPU2;
    TaggedList<int> handCPU3;
    TaggedList<int> handPlayer;
    TaggedList<TileOrientation> rotations;
    int spinner = 0;
    /// At least one tile lies on the table.
    bool started = false;
    /// The open ends: left, right and, if there are any, top and bottom.
    TaggedList<int> tails;
    /// The corner tiles.
    TaggedList<int> tapped_tiles;
    float zoom = 0;

    TaggedList<int>& HandOf(int seat);
    const TaggedList<int>& HandOf(int seat) const;

    /// Whether no tile has been played.
    bool isValid() const { return board.empty(); }
    std::string ToString() const;
    bool operator==(const MatchState&) const = default;
};
ZZ_RECORD(MatchState, (),
          (board, cam_pos_x, cam_pos_y, connections, crossed_bounders, currentPlayer, final_positions_x,
           final_positions_y, game_over, graveyard, graveyard_buttons_quant, handCPU1, handCPU2, handCPU3,
           handPlayer, rotations, spinner, started, tails, tapped_tiles, zoom));

struct GameState {
    MatchState currentMatch;
    /// The match has ended.
    bool game_over = false;
    bool is4Players = false;
    /// The seat that won the last round; -1 while a round is open and after a blocked one.
    int lastWinner = 0;
    /// The match was left for the menu, so the next launch does not reopen it by itself.
    bool onMenuScreen = false;
    /// The target.
    int score_max = 0;
    /// The human's score and the computer's.
    int score_player_one = 0;
    int score_player_two = 0;
    /// A round is under way: its opening seat has been chosen.
    bool started = false;

    /// The stored match of the current mode, ready to be played on, or else a new one. A round that has
    /// ended or is damaged is dropped, and the match goes on with its scores.
    static GameState LoadGameState();

    /// Whether the match is still undecided.
    bool isValid() const;
    /// How many seats are dealt to.
    int SeatsInUse() const { return is4Players ? 4 : 2; }

    std::string ToString() const;
    bool operator==(const GameState&) const = default;
};
ZZ_RECORD(GameState, (),
          (currentMatch, game_over, is4Players, lastWinner, onMenuScreen, score_max, score_player_one,
           score_player_two, started));

}  // namespace zezavedi::game
