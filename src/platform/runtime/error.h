#pragma once

#include <QString>
#include <stdexcept>

namespace oblanto {

/// The base of everything that the app throws.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit Error(const std::exception& cause) : std::runtime_error(cause.what()) {}

    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }

    /// The class name, a colon and the message.
    [[nodiscard]] QString toString() const;
};

/// A caller passed a value that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// The object is in no state for the operation.
class IllegalOperationError : public Error {
public:
    using Error::Error;
};

/// A file could not be opened, read or written.
class IOError : public Error {
public:
    using Error::Error;
};

/// How an asynchronous operation of the platform reports its failure.
struct ErrorEvent {
    QString text;
};

}  // namespace oblanto
