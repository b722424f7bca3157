#include <string>
#include <type_traits>
#include <vector>

#include "dialogue/result_numbers.h"
#include "dialogue/result_writers.h"

namespace parayagi {
namespace {

// The same value the JSON carries, as a field: missing and non-finite ones stay empty, a
// list is joined by "; ".
std::string Field(const ResultValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Missing>) {
          return {};
        } else if constexpr (std::is_same_v<T, double>) {
          return ResultNumberText(v);
        } else if constexpr (std::is_same_v<T, long long>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          std::string joined;
          for (const std::string& word : v) joined += (joined.empty() ? "" : "; ") + word;
          return joined;
        }
      },
      value);
}

// Every quantity of `group` and of the groups inside it, named by its path.
void CollectQuantities(const ResultGroup& group, const std::string& prefix,
                       std::vector<std::string>& names, std::vector<std::string>& fields) {
  for (const Quantity& quantity : group.quantities) {
    names.push_back(prefix + quantity.key);
    fields.push_back(Field(quantity.value));
  }
  for (const ResultGroup& inner : group.groups) {
    CollectQuantities(inner, prefix + inner.key + ".", names, fields);
  }
}

// The table keyed `key` in `group` or the groups inside it, the first found, with the path its
// columns are named by: none at the top level, else "group.table." as the quantities' names
// go, so that no column takes a quantity's name.
const ResultTable* TableKeyed(const ResultGroup& group, std::string_view key,
                              const std::string& prefix, std::string& path) {
  for (const ResultTable& table : group.tables) {
    if (table.key != key) continue;
    path = prefix.empty() ? prefix : prefix + table.key + ".";
    return &table;
  }
  for (const ResultGroup& inner : group.groups) {
    if (const ResultTable* found = TableKeyed(inner, key, prefix + inner.key + ".", path)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void WriteResultsCsv(std::ostream& out, const Results& results, std::string_view key) {
  std::vector<std::string> names;
  std::vector<std::string> fields;
  CollectQuantities(results.top, "", names, fields);
  std::string path;
  const ResultTable* chosen = key.empty() ? nullptr : TableKeyed(results.top, key, "", path);
  if (!chosen && !results.top.tables.empty()) chosen = &results.top.tables.front();
  if (!chosen) {
    out << CsvRecord(names) << CsvRecord(fields);
    return;
  }
  const ResultTable& table = *chosen;
  std::vector<std::string> header;
  for (const ResultColumn& column : table.columns) header.push_back(path + column.key);
  header.insert(header.end(), names.begin(), names.end());
  out << CsvRecord(header);
  for (const std::vector<ResultValue>& row : table.rows) {
    std::vector<std::string> record;
    for (const ResultValue& value : row) record.push_back(Field(value));
    record.insert(record.end(), fields.begin(), fields.end());
    out << CsvRecord(record);
  }
}

}  // namespace parayagi
