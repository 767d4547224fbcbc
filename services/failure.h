#pragma once
// Failures that a handler does not handle itself. A handler throws `vs::Failure` (or
// lets any std::exception out); the program's event loop, or `vs::guarded`, catches it
// and shows it in an error box captioned "Verdalis Programs", and the program goes on.
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

class QWidget;

namespace vs {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The text shown for a failure: its message with a full stop added when the message
// ends in a character that sorts after the full stop (a letter or a digit, say).
QString failureText(const QString& message);

// Shows `message` in the error box of an unhandled failure.
void showFailure(QWidget* parent, const QString& message);

// Runs `handler`; a failure it throws is shown in the error box and swallowed.
// Returns false when the handler failed.
bool guarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace vs
