#pragma once
// A printer that keeps the bytes it is given and fails where a test tells it to.

#include <string>

#include "platform/printer/printer_device.h"

namespace parayagi::testing {

class MemoryPrinter : public PrinterDevice {
 public:
  PrinterFault Open() override {
    ++opens;
    return open_fault;
  }
  PrinterFault Write(std::string_view bytes) override {
    if (fail_after_bytes >= 0 &&
        bytes_.size() + bytes.size() > static_cast<std::size_t>(fail_after_bytes)) {
      bytes_.append(bytes.substr(0, static_cast<std::size_t>(fail_after_bytes) - bytes_.size()));
      return write_fault;
    }
    bytes_.append(bytes);
    return PrinterFault::kNone;
  }
  PrinterFault Close() override {
    ++closes;
    return close_fault;
  }

  const std::string& Bytes() const { return bytes_; }

  PrinterFault open_fault = PrinterFault::kNone;
  PrinterFault close_fault = PrinterFault::kNone;
  PrinterFault write_fault = PrinterFault::kWriteFault;
  long fail_after_bytes = -1;  // fail the write that would go past this many bytes
  int opens = 0;
  int closes = 0;

 private:
  std::string bytes_;
};

}  // namespace parayagi::testing
