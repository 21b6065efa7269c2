// Plays the game from text commands, on a virtual clock: one command a line, one line of JSON in answer.
#pragma once

#include <string>
#include <string_view>

namespace zezavedi {
class Engine;
}

namespace zezavedi::app {

class Driver {
public:
    /// The engine has been launched.
    explicit Driver(Engine& engine) : _engine(engine) {}

    /// Returns the answer, without a line end. A bad command is answered with an error and changes nothing.
    std::string Execute(std::string_view line);

    /// The engine has been closed, by `close` or because the game asked to quit: read no further commands.
    bool IsClosed() const { return _closed; }

private:
    Engine& _engine;
    bool _closed = false;
};

}  // namespace zezavedi::app
