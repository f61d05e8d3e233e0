#pragma once

#include <QString>
#include <cstddef>

// A piece of SQL (a table, a column, an expression, a fixed condition) that can only come from a string
// literal of the program: the constructor runs at compile time, so text typed or read at run time can never be
// pasted into a statement through it.
class SqlConst {
public:
    template <std::size_t N>
    consteval SqlConst(const char (&text)[N]) : text_(text), size_(N - 1) {}  // NOLINT: implicit on purpose
    QString toString() const { return QString::fromUtf8(text_, qsizetype(size_)); }
    bool empty() const { return size_ == 0; }

private:
    const char* text_;
    std::size_t size_;
};
