#pragma once

#include <QString>

// The one way codec and file functions answer: a value, or a refusal in words for the user.
// Kind tells refusals apart where a caller acts on the reason and not only on the words (an exit
// code, a different dialog); most functions have no such need and leave it out.
struct NoKind {
    bool operator==(const NoKind &) const = default;
};

template<typename T, typename Kind = NoKind> struct Result {
    T value{};
    QString error{};                   // empty when value holds the outcome
    [[no_unique_address]] Kind kind{}; // why it was refused, when error is set

    bool ok() const { return error.isEmpty(); }

    static Result refused(const QString &error, Kind kind = {}) { return {T{}, error, kind}; }
};

// A function that has nothing to give back: done, or refused.
template<typename Kind> struct Result<void, Kind> {
    QString error{}; // empty when it was done
    [[no_unique_address]] Kind kind{};

    bool ok() const { return error.isEmpty(); }
    // Only here: a Result with a value may hold a bool of its own, and `if (result)` would read as it.
    explicit operator bool() const { return ok(); }

    static Result refused(const QString &error, Kind kind = {}) { return {error, kind}; }
};

using Status = Result<void>;
