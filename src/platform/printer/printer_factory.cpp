#include "platform/printer/printer_factory.h"

#include "platform/printer/command_printer.h"
#include "platform/printer/file_printer.h"

namespace parayagi {

std::unique_ptr<PrinterDevice> MakePrinter(const std::optional<std::string>& setting) {
  if (!setting || setting->empty()) {
    return CommandPrinter::Program("lp");
  }
  if (setting->front() == '|') {
    return CommandPrinter::ShellCommand(setting->substr(1));
  }
  return std::make_unique<FilePrinter>(*setting);
}

}  // namespace parayagi
