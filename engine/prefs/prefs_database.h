#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

// One preference store file: a SQLite table of typed entries. Every write is its own
// transaction with synchronous FULL, so it is on disk when the call returns. A file that is
// no readable store is moved aside and a fresh store is started in its place; if the file
// cannot be used at all, the store lives in memory for this run. Either way the problem is
// logged and nothing throws.
class PrefsDatabase {
  public:
    using Value = std::variant<std::string, std::int64_t, double>;

    explicit PrefsDatabase(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    bool Has(std::string_view key);
    std::optional<Value> Get(std::string_view key);
    // Replaces an entry of any kind.
    void Set(std::string_view key, const Value& value);
    void Delete(std::string_view key);
    void DeleteAll();

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine
