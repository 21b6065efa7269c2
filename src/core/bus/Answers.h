// The answers to a request that has several responders, for a range-based `for`.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace zezavedi {

/// Fills a `std::optional` of its message type.
using MessageResponder = std::function<void(void* answer)>;

/// A responder is asked only when a walk reaches it, and anew by every walk.
template <class T>
class Answers {
public:
    using Responders = std::vector<MessageResponder>;

    class Iterator {
    public:
        explicit Iterator(Responders responders) : _responders(std::move(responders)) { ++*this; }

        const T& operator*() const { return *_answer; }
        bool operator==(std::default_sentinel_t) const { return !_answer; }
        void operator++() {
            for (_answer.reset(); !_answer && _next < _responders.size(); ++_next) {
                _responders[_next](&_answer);
            }
        }

    private:
        Responders _responders;
        std::size_t _next = 0;
        std::optional<T> _answer;
    };

    explicit Answers(std::function<Responders()> findResponders)
        : _findResponders(std::move(findResponders)) {}

    Iterator begin() const { return Iterator(_findResponders()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Responders()> _findResponders;
};

}  // namespace zezavedi
