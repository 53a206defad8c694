/*
 * Runs SQL over one SQLite connection and turns failed result codes into `DatabaseException`. A
 * statement with parameters is prepared, bound, stepped to its end and finalised within a single
 * call, so its rows are copies that outlive it. Transactions send their own statements down the
 * same path. The check for damage uses a separate connection, so a file can be judged before it is
 * opened for use.
 */
#include "server/database.h"

#include <sqlite3.h>

namespace Brantel::Server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, position);
    if (!value.IsText()) return sqlite3_bind_int64(statement, position, value.Integer());
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // statement. It does in `Query`, which finalises the statement before the caller's parameters
    // can go.
    return sqlite3_bind_text64(statement, position, value.Text().data(), value.Text().size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    // The text comes first, because this call may convert the value and the byte count must be
    // that of the converted form. Reals and blobs land here too.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, sqlite3_column_bytes(statement, column));
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.push_back(ReadColumn(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    // Owned before the check: SQLite usually hands out a connection even when opening fails, and
    // it must still be closed.
    _connection.reset(connection);
    Check(code);
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

bool Database::IsIntact(const std::filesystem::path& file) {
    std::error_code missing;
    if (!exists(file, missing)) return true;
    sqlite3* connection = nullptr;
    // Without the create flag, looking at a file can never make one.
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(connection, sqlite3_close);
    const auto damaged = [](int code) {
        // The low byte of an extended code is its primary code: 267 gives 11, SQLITE_CORRUPT.
        const int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    };
    if (opened != SQLITE_OK) {
        if (damaged(opened)) return false;
        throw DatabaseException(connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened));
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (code == SQLITE_OK) code = sqlite3_step(prepared);
    if (code == SQLITE_ROW) {
        // A sound database yields the single row "ok"; otherwise the first row already names a
        // problem.
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        return verdict != nullptr && std::string_view(verdict) == "ok";
    }
    if (damaged(code) || damaged(sqlite3_extended_errcode(connection))) return false;
    throw DatabaseException(sqlite3_errmsg(connection));
}

void Database::ExecuteScript(Sql script) {
    Check(sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr));
}

int Database::Execute(Sql statement, const std::vector<SqlValue>& parameters) {
    Query(statement, parameters);
    return sqlite3_changes(_connection.get());
}

std::vector<Row> Database::Query(Sql statement, const std::vector<SqlValue>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    // SQLite numbers parameters from 1.
    for (int position = 1; const SqlValue& parameter : parameters) {
        Check(Bind(prepared, position++, parameter));
    }

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows.push_back(ReadRow(prepared));
    }
    // The loop ends on SQLITE_DONE or on an error; an error throws, and the rows read so far are
    // dropped.
    Check(code);
    return rows;
}

std::optional<Row> Database::QueryOne(Sql statement, const std::vector<SqlValue>& parameters) {
    std::vector<Row> rows = Query(statement, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Check(int code) const {
    // The message belongs to the connection's latest call, so check a code before making another.
    if (code != SQLITE_OK && code != SQLITE_DONE) throw DatabaseException(sqlite3_errmsg(_connection.get()));
}

Transaction::Transaction(Database& database) : _database(database) {
    _database.Execute("BEGIN");
}

Transaction::~Transaction() {
    try {
        if (_isOpen) _database.Execute("ROLLBACK");
    } catch (const DatabaseException&) {
        // After some failures, such as a full disk, SQLite has rolled back already.
    }
}

void Transaction::Commit() {
    _database.Execute("COMMIT");
    // Reached only if COMMIT succeeded; if it threw, the destructor still attempts the rollback.
    _isOpen = false;
}

}  // namespace Brantel::Server
