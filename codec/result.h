#pragma once

#include <QString>

// What codec and file functions give back: a value, or a refusal in words for the user.
template<typename T> struct Result {
    T value{};
    QString error; // empty when value holds the outcome

    bool ok() const { return error.isEmpty(); }
};
