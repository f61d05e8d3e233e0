#pragma once

#include "db/database.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace db {

// Statements sent to the server together and answered together: one round trip for all of them (libpq's
// pipeline mode). Use it where a sequence of statements has no decision between them. The statements run in
// order; after the first one that fails the server skips the rest, and `run` throws that failure as the
// statement's own error. Outside a transaction each statement commits on its own, as it would alone.
class Pipeline {
public:
    explicit Pipeline(Database& database) : database_(database) {}

    // A statement written with $n placeholders and its values.
    void add(const QString& sql, std::vector<WireValue> values = {});
    // A statement written with named binds (":NAME").
    void add(const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds);
    // Moves another pipeline's statements to the end of this one.
    void append(Pipeline& other);
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

    // Sends every statement, waits for every answer and forgets the statements; the results come in the order
    // of the statements.
    std::vector<Result> run();

private:
    friend class Transaction;
    struct Item {
        QString sql;
        std::vector<WireValue> values;
        // Part of the statement before it (a transaction's settings after its BEGIN): sent with it, not counted on
        // its own, its result not given back.
        bool companion = false;
    };
    void addCompanion(const QString& sql);
    Database& database_;
    std::vector<Item> items_;
};

}  // namespace db
