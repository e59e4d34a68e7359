/*
 * Stores preference entries in a one-table SQLite database and recovers when its file is damaged.
 * Opening runs from OpenFile through OpenAt to Prepare, which checks the file and creates or
 * verifies the table. A Failure marked corrupt makes the constructor move the file aside and try
 * once more, and a failure that remains leads to a database in memory. After that each operation
 * prepares its own Statement, and errors are logged rather than thrown.
 */
#include "engine/prefs/prefs_database.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/move_aside.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The one table of a store. The value column has no declared type, so SQLite keeps each
// value's own kind (text, integer, real), which is what the typed getters look at.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL CHECK (typeof(value) IN "
    "('text', 'integer', 'real'))) WITHOUT ROWID";
// Written to the file's user_version, which tells a finished store from an empty database.
constexpr int kSchemaVersion = 1;

// An SQLite failure, with whether it means the file is damaged or no store of ours.
struct Failure {
    // Decides whether the constructor may move the file aside; other failures leave it where it
    // is.
    bool corrupt;
    std::string message;
};

bool IsCorruption(int rc) {
    // Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Owns one prepared statement and remembers the last result code. After a failed prepare or bind,
// later Bind and Step calls do nothing, so callers need to check Failed() just once, after
// stepping. Binding must come before the first Step, and the connection must outlive the
// statement.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        // The length is passed, so the text needs no terminator. Only the first statement in it is
        // compiled, as the tail is not asked for.
        rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    }
    // Finalizing the null statement of a failed prepare is a harmless no-op.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go away before
        // Step.
        if (rc_ == SQLITE_OK)
            rc_ = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                      SQLITE_UTF8);
    }
    void Bind(int index, const PrefsDatabase::Value& value) {
        if (rc_ != SQLITE_OK) return;
        if (const auto* text = std::get_if<std::string>(&value))
            Bind(index, std::string_view(*text));
        else if (const auto* integer = std::get_if<std::int64_t>(&value))
            rc_ = sqlite3_bind_int64(stmt_, index, *integer);
        else
            rc_ = sqlite3_bind_double(stmt_, index, std::get<double>(value));
    }

    // True while a row is ready; false when done or failed (see Failed()).
    bool Step() {
        // Also stops after SQLITE_DONE: another sqlite3_step could start the statement over.
        // QueryText relies on this when it steps again after an empty result.
        if (rc_ != SQLITE_OK && rc_ != SQLITE_ROW) return false;
        rc_ = sqlite3_step(stmt_);
        return rc_ == SQLITE_ROW;
    }
    bool Failed() const { return rc_ != SQLITE_OK && rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    int Code() const { return rc_; }
    // The message belongs to the connection, so it must be read before another call on it replaces
    // it.
    std::string Error() const { return sqlite3_errmsg(db_); }

    std::string Text(int column) const {
        // The pointer is valid only until the statement steps or is finalized, so the bytes are
        // copied. The length comes from SQLite, which keeps text containing a zero byte whole.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return bytes ? std::string(bytes,
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    double Real(int column) const { return sqlite3_column_double(stmt_, column); }
    int Type(int column) const { return sqlite3_column_type(stmt_, column); }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

std::optional<Failure> Exec(sqlite3* db, std::string_view sql) {
    Statement statement(db, sql);
    while (statement.Step()) {
    }
    if (statement.Failed()) return Failure{IsCorruption(statement.Code()), statement.Error()};
    return std::nullopt;
}

// Runs a query whose first row's first column is the answer.
std::optional<Failure> QueryText(sqlite3* db, std::string_view sql, std::string& answer) {
    Statement statement(db, sql);
    answer.clear();
    // No row leaves the answer empty. The rest is then stepped through, so that an error after the
    // first row is still noticed.
    if (statement.Step()) answer = statement.Text(0);
    while (statement.Step()) {
    }
    if (statement.Failed()) return Failure{IsCorruption(statement.Code()), statement.Error()};
    return std::nullopt;
}

// SQLite keeps no checksums, so a file cut short inside its last page can pass the check of
// its structure; the page count in its header tells how long the file must be.
std::optional<Failure> CheckLength(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    // A database in memory has no file name and no length to check.
    if (!name || !*name) return std::nullopt;
    std::string pages;
    std::string pageSize;
    if (auto failure = QueryText(db, "PRAGMA page_count", pages)) return failure;
    if (auto failure = QueryText(db, "PRAGMA page_size", pageSize)) return failure;
    std::error_code ec;
    const auto size = fs::file_size(name, ec);
    // Not marked corrupt, since an unreadable size says nothing about the contents.
    if (ec) return Failure{false, "cannot read its size: " + ec.message()};
    // Five pages of 4096 bytes need 20480 bytes, so a file of 20000 is cut short. A new file has
    // no pages and passes with 0 bytes; a longer file passes too.
    if (size < std::stoull(pages) * std::stoull(pageSize))
        return Failure{true, "the file is shorter than its header says"};
    return std::nullopt;
}

// Makes sure the open database is an intact store of ours, creating the table in an empty
// one. Any other database counts as corrupt: it is moved aside, not reused.
std::optional<Failure> Prepare(sqlite3* db) {
    std::string answer;
    // This is the first real read of the file, so something that is no database fails here. A
    // damaged one may instead answer with a description of the problem in place of "ok".
    if (auto failure = QueryText(db, "PRAGMA quick_check", answer)) return failure;
    if (answer != "ok") return Failure{true, answer};
    if (auto failure = CheckLength(db)) return failure;

    if (auto failure = Exec(db, "PRAGMA journal_mode = DELETE")) return failure;
    // SQLite does not keep this setting in the file, so it has to be made on each open.
    if (auto failure = Exec(db, "PRAGMA synchronous = FULL")) return failure;

    if (auto failure = QueryText(db, "PRAGMA user_version", answer)) return failure;
    const std::string version = answer;
    if (auto failure = QueryText(db, "SELECT count(*) FROM sqlite_master", answer)) return failure;
    // A new database has version 0 and no schema entries. Requiring both keeps another program's
    // unversioned database from being taken for an empty one.
    if (version == "0" && answer == "0") {
        // The table and the version are committed together; a run killed between them would
        // otherwise leave a table with version 0, which the check below rejects on the next open.
        if (auto failure = Exec(db, "BEGIN")) return failure;
        auto failure = Exec(db, kCreateTable);
        if (!failure) failure = Exec(db, "PRAGMA user_version = " + std::to_string(kSchemaVersion));
        if (!failure) failure = Exec(db, "COMMIT");
        // The result of the rollback is ignored so that the original failure is the one reported.
        if (failure) Exec(db, "ROLLBACK");
        return failure;
    }
    if (auto failure = QueryText(
            db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", answer))
        return failure;
    // SQLite keeps the text of the CREATE statement, so the table is recognized by comparing it
    // whole. Any edit to kCreateTable, even of its spacing, makes existing stores fail here and be
    // moved aside.
    if (version != std::to_string(kSchemaVersion) || answer != kCreateTable)
        return Failure{true, "not a preference store of this game"};
    return std::nullopt;
}

// On success db is an open, prepared connection; on failure it is closed and set to null.
std::optional<Failure> OpenAt(const std::string& name, int flags, sqlite3*& db) {
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    std::optional<Failure> failure;
    // SQLite usually hands back a connection even when opening fails, and that holds the message.
    // It is null when memory ran out, so the text then comes from the code.
    if (rc != SQLITE_OK)
        failure = Failure{false, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    else
        failure = Prepare(db);
    if (failure) {
        // A connection that failed to open must be closed as well. Closing here also lets go of
        // the file before the constructor renames it.
        sqlite3_close(db);
        db = nullptr;
    }
    return failure;
}

std::optional<Failure> OpenFile(const fs::path& file, sqlite3*& db) {
    std::error_code ec;
    // A bare file name has no parent and needs no folder.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return Failure{false, "cannot create its folder: " + ec.message()};
    return OpenAt(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
}

}  // namespace

PrefsDatabase::PrefsDatabase(const fs::path& file) {
    auto failure = OpenFile(file, db_);
    // Only a damaged or foreign file is moved. One that is locked or cannot be opened stays in
    // place, and this run goes on in memory.
    if (failure && failure->corrupt) {
        std::error_code ec;
        const auto backup = MoveAside(file, std::chrono::system_clock::now(), ec);
        if (backup) {
            Debug::LogWarning("PlayerPrefs: " + file.string() +
                              " is not a readable preference store (" + failure->message +
                              "); moved it to " + backup->string() + " and started a fresh one");
            // The old name is now free, so this creates a new store. A second failure is not
            // retried but falls through to the memory store.
            failure = OpenFile(file, db_);
        } else {
            failure->message += "; moving it aside failed: " + ec.message();
        }
    }
    if (failure) {
        Debug::LogError("PlayerPrefs: cannot use " + file.string() + " (" + failure->message +
                        "); preferences are kept in memory for this run only");
        // Goes through Prepare like a file does, so the table exists and the other methods need no
        // special case.
        OpenAt(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, db_);
    }
}

PrefsDatabase::~PrefsDatabase() {
    // Statements are locals of the methods below and are finalized by now, which sqlite3_close
    // requires to succeed.
    sqlite3_close(db_);
}

bool PrefsDatabase::Has(std::string_view key) {
    Statement statement(db_, "SELECT 1 FROM prefs WHERE key = ?1");
    // Parameters are numbered from 1, while result columns are numbered from 0.
    statement.Bind(1, key);
    const bool found = statement.Step();
    if (statement.Failed())
        Debug::LogError("PlayerPrefs: cannot look up \"" + std::string(key) +
                        "\": " + statement.Error());
    // A failed lookup is logged and then reads as a missing key.
    return found;
}

std::optional<PrefsDatabase::Value> PrefsDatabase::Get(std::string_view key) {
    Statement statement(db_, "SELECT value FROM prefs WHERE key = ?1");
    statement.Bind(1, key);
    if (!statement.Step()) {
        if (statement.Failed())
            Debug::LogError("PlayerPrefs: cannot read \"" + std::string(key) +
                            "\": " + statement.Error());
        return std::nullopt;
    }
    // The kind is that of the stored value, not of the column. The table's CHECK admits text,
    // integer and real, so the default case is text.
    switch (statement.Type(0)) {
        case SQLITE_INTEGER:
            return Value(statement.Integer(0));
        case SQLITE_FLOAT:
            return Value(statement.Real(0));
        default:
            return Value(statement.Text(0));
    }
}

void PrefsDatabase::Set(std::string_view key, const Value& value) {
    // Replaces the whole row of an existing key, so an entry may change its kind, for example from
    // integer to text.
    Statement statement(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    statement.Bind(1, key);
    statement.Bind(2, value);
    // No transaction is open, so SQLite commits the write by itself before this returns.
    statement.Step();
    if (statement.Failed())
        Debug::LogError("PlayerPrefs: cannot store \"" + std::string(key) +
                        "\": " + statement.Error());
}

void PrefsDatabase::Delete(std::string_view key) {
    Statement statement(db_, "DELETE FROM prefs WHERE key = ?1");
    statement.Bind(1, key);
    // A key that does not exist deletes no rows and is not an error.
    statement.Step();
    if (statement.Failed())
        Debug::LogError("PlayerPrefs: cannot delete \"" + std::string(key) +
                        "\": " + statement.Error());
}

void PrefsDatabase::DeleteAll() {
    // Removes the rows but keeps the table and its version, so the store stays valid for the next
    // open.
    if (auto failure = Exec(db_, "DELETE FROM prefs"))
        Debug::LogError("PlayerPrefs: cannot delete all entries: " + failure->message);
}

}  // namespace engine
