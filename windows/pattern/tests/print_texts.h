#pragma once
// Test failures show texts as texts (GoogleTest would print a QString character by
// character as two-byte objects).
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
