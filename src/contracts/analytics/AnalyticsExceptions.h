// What a provider reports about an event that it refuses or cuts. They describe, and are never thrown.
#pragma once

#include <stdexcept>

namespace zezavedi {

class InvalidNameException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NameNotAllowedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TooManyParametersException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ValueTooLongException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidParameterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zezavedi
