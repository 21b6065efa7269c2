// The tiles on the table, in the order in which they were played.
#pragma once

#include <vector>

#include "game/model/Tile.h"

namespace zezavedi::game {

class Table : public Component {
public:
    void Init() { _stack.clear(); }

    /// The newest tile is drawn over the others, which it may cross on its way.
    void AddPiece(Tile& tile) {
        _stack.emplace_back(tile);
        tile.Object().BringToFront();
    }

    const std::vector<Ref<Tile>>& stack() const { return _stack; }
    int Count() const { return static_cast<int>(_stack.size()); }
    bool IsEmpty() const { return _stack.empty(); }

private:
    std::vector<Ref<Tile>> _stack;
};

}  // namespace zezavedi::game
