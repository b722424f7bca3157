#include "dialogue/measured_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>

#include "dialogue/text_fields.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

// A line's fields by its separator, and whether a comma in them is a decimal comma.
struct Fields {
  std::vector<std::string_view> words;
  bool decimal_comma;
};

Fields Split(std::string_view line) {
  const bool semicolons = line.find(';') != std::string_view::npos;
  const bool commas_only = !semicolons && line.find_first_of(" \t") == std::string_view::npos;
  const char* separators = semicolons ? ";" : commas_only ? "," : " \t";
  Fields fields{{}, !commas_only};
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t stop = std::min(line.find_first_of(separators, start), line.size());
    const std::string_view field = Trimmed(line.substr(start, stop - start));
    // Runs of spaces are one separator.
    if (!field.empty() || separators[0] != ' ') fields.words.push_back(field);
    start = stop + 1;
  }
  return fields;
}

std::optional<std::vector<double>> Row(const Fields& fields, std::size_t columns) {
  if (fields.words.size() != columns) return {};
  std::vector<double> row;
  for (const std::string_view word : fields.words) {
    const std::optional<double> value = FieldNumber(word, fields.decimal_comma);
    if (!value) return {};
    row.push_back(*value);
  }
  return row;
}

// Column names: some letters, no control characters (a file in UTF-16 has its NULs), and no
// field that is a number.
bool IsHeader(const Fields& fields, std::string_view line) {
  const bool letters = std::any_of(line.begin(), line.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
  const bool controls = std::any_of(line.begin(), line.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t';
  });
  if (controls) return false;
  return letters && std::none_of(fields.words.begin(), fields.words.end(), [&](std::string_view w) {
           return FieldNumber(w, fields.decimal_comma).has_value();
         });
}

// Why a file of this kind holds no points; empty for the kinds that are read.
std::string KindRefusal(mode_t mode) {
  if (S_ISDIR(mode)) return std::string(Tr("ist ein Verzeichnis, keine Datei."));
  if (S_ISCHR(mode) || S_ISBLK(mode)) return std::string(Tr("ist ein Gerät, keine Datei."));
  if (S_ISSOCK(mode)) return std::string(Tr("ist ein Socket, keine Datei."));
  return {};
}

ReadRefusal Unreadable(int error) {
  return ReadRefusal{Format(Tr("lässt sich nicht lesen: %s."), {SystemErrorText(error)})};
}

}  // namespace

std::variant<std::string, ReadRefusal> ReadMeasuredFile(const std::string& path) {
  // Looked at before it is opened: opening some devices already does something.
  struct stat seen {};
  if (stat(path.c_str(), &seen) != 0) return Unreadable(errno);
  if (std::string kind = KindRefusal(seen.st_mode); !kind.empty()) return ReadRefusal{kind};
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Unreadable(errno);
  // And again as opened, in case the name changed hands in between.
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    const int error = errno;
    close(fd);
    return Unreadable(error);
  }
  if (std::string kind = KindRefusal(opened.st_mode); !kind.empty()) {
    close(fd);
    return ReadRefusal{kind};
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      return Unreadable(error);
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMostMeasuredBytes) {
      close(fd);
      return ReadRefusal{Format(Tr("ist größer als 1 MB (höchstens %s Bytes)."),
                                {std::to_string(kMostMeasuredBytes)})};
    }
  }
  close(fd);
  return text;
}

std::variant<std::vector<std::vector<double>>, ReadRefusal> ReadNumberRows(std::string_view text,
                                                                           std::size_t columns,
                                                                           std::string_view names,
                                                                           std::size_t most_rows) {
  std::vector<std::vector<double>> rows;
  bool first = true;
  for (const TextLine& text_line : TextLines(text)) {
    const int line_number = text_line.Number;
    const std::string_view line = Trimmed(text_line.Text.substr(0, text_line.Text.find('#')));
    if (line.empty()) continue;
    const Fields fields = Split(line);
    std::optional<std::vector<double>> row = Row(fields, columns);
    if (row) {
      if (rows.size() == most_rows) {
        return ReadRefusal{Format(Tr("Mehr als %s Messpunkte nimmt die Anpassung nicht."),
                                  {std::to_string(most_rows)})};
      }
      rows.push_back(std::move(*row));
    } else if (!first || !IsHeader(fields, line)) {
      const std::string_view pattern =
          first          ? Tr("Zeile %s ist weder eine Kopfzeile noch ein Messpunkt (%s).")
          : columns == 2 ? Tr("Zeile %s enthält nicht genau zwei Zahlen (%s).")
                         : Tr("Zeile %s enthält nicht genau drei Zahlen (%s).");
      return ReadRefusal{Format(pattern, {std::to_string(line_number), names})};
    }
    first = false;
  }
  return rows;
}

}  // namespace parayagi
