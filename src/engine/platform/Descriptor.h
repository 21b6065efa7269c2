// An open file descriptor that closes itself.
#pragma once

#include <utility>

#include <unistd.h>

namespace zezavedi {

class Descriptor {
public:
    /// A negative number, as a failed `open` returns, makes one that is not open.
    explicit Descriptor(int number = -1) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen()) {
            close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

}  // namespace zezavedi
