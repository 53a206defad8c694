#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/errors.h"

struct sqlite3;

namespace Brantel::Server {

class DatabaseException : public Exception {
public:
    using Exception::Exception;
};

/// Null, an integer or a text.
class SqlValue {
public:
    SqlValue(std::nullptr_t) {}
    SqlValue(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
    SqlValue(std::string text) : _value(std::move(text)) {}
    SqlValue(std::string_view text) : _value(std::string(text)) {}
    SqlValue(const char* text) : _value(std::string(text)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    /// These throw for a value of another kind.
    int64_t Integer() const { return std::get<int64_t>(_value); }
    const std::string& Text() const { return std::get<std::string>(_value); }

private:
    std::variant<std::monostate, int64_t, std::string> _value;
};

using Row = std::vector<SqlValue>;

/// The text of a statement. It must be a constant, so values can reach the database only as "?" parameters.
struct Sql {
    consteval Sql(const char* statement) : text(statement) {}

    const char* text;
};

/// One SQLite connection, for one thread at a time. Failures throw `DatabaseException`.
class Database {
public:
    /// Creates the file if need be.
    explicit Database(const std::filesystem::path& file);

    /// Whether the file is missing or SQLite finds it whole, with its write-ahead log. Throws `DatabaseException` for
    /// a failure that tells nothing of the file, such as a lock that another process holds.
    static bool IsIntact(const std::filesystem::path& file);

    /// Any number of statements without parameters.
    void ExecuteScript(Sql script);
    /// Returns the number of rows that it changed.
    int Execute(Sql statement, const std::vector<SqlValue>& parameters = {});
    std::vector<Row> Query(Sql statement, const std::vector<SqlValue>& parameters = {});
    /// The first row, if any.
    std::optional<Row> QueryOne(Sql statement, const std::vector<SqlValue>& parameters = {});

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

/// Rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _database;
    bool _isOpen = true;
};

}  // namespace Brantel::Server
