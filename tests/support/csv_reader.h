#pragma once
// A small RFC 4180 reader, to read back what the program writes: records end with CR LF,
// fields may be quoted, quotes inside quoted fields are doubled. Throws on anything else, so a
// malformed file fails the test that reads it.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace parayagi::testing {

using CsvTable = std::vector<std::vector<std::string>>;

inline CsvTable ReadCsv(std::string_view text) {
  CsvTable table;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      ++i;
      while (true) {
        if (i >= text.size()) throw std::runtime_error("unterminated quoted field");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
    }
    while (i < text.size() && text[i] != ',' && text[i] != '\r') {
      if (text[i] == '"' || text[i] == '\n') throw std::runtime_error("stray quote or LF");
      field += text[i++];
    }
    if (i >= text.size()) throw std::runtime_error("record without CR LF");
    record.push_back(std::move(field));
    field.clear();
    if (text[i] == ',') {
      ++i;
      continue;
    }
    if (text.substr(i, 2) != "\r\n") throw std::runtime_error("CR without LF");
    i += 2;
    table.push_back(std::move(record));
    record.clear();
  }
  return table;
}

}  // namespace parayagi::testing
