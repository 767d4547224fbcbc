#pragma once
// Test failures show texts as texts (GoogleTest would print a QString character by
// character as two-byte objects) and a list of texts as one line. Every window test has
// them through window_fixture.h.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '{' << texts.join("|").toStdString() << '}'; }
