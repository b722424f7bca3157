#include <nlohmann/json.hpp>

#include <type_traits>

#include "dialogue/result_numbers.h"
#include "dialogue/result_writers.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

using Json = nlohmann::ordered_json;

Json ValueJson(const ResultValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Missing>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, double>) {
          const std::optional<double> number = ResultNumber(v);
          return number ? Json(*number) : Json(nullptr);
        } else {
          return Json(v);
        }
      },
      value);
}

void AddValue(Json& object, const std::string& key, const ResultValue& value) {
  object[key] = ValueJson(value);
  // A value that has no meaning in its place (the reflector's director number) goes without.
  const Missing* missing = std::get_if<Missing>(&value);
  if (missing != nullptr && !missing->reason.empty()) object[key + "_reason"] = missing->reason;
}

Json GroupJson(const ResultGroup& group) {
  Json object = Json::object();
  for (const Quantity& quantity : group.quantities) AddValue(object, quantity.key, quantity.value);
  for (const ResultTable& table : group.tables) {
    Json rows = Json::array();
    for (const std::vector<ResultValue>& row : table.rows) {
      Json entry = Json::object();
      for (std::size_t i = 0; i < table.columns.size() && i < row.size(); ++i) {
        AddValue(entry, table.columns[i].key, row[i]);
      }
      rows.push_back(entry);
    }
    object[table.key] = rows;
  }
  for (const ResultGroup& inner : group.groups) {
    if (inner.missing) {
      object[inner.key] = nullptr;
      object[inner.key + "_reason"] = inner.missing->reason;
    } else {
      object[inner.key] = GroupJson(inner);
    }
  }
  if (!group.notes.empty()) object["notes"] = group.notes;
  return object;
}

}  // namespace

void WriteResultsJson(std::ostream& out, const Results& results) {
  Json json = {{"format_version", kResultsFormatVersion},
               {"calculator", results.calculator},
               {"language", LanguageCode(CurrentLanguage())}};
  json.update(GroupJson(results.top));
  out << json.dump(2) << '\n';
}

}  // namespace parayagi
