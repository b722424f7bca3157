#include "support/scripted_keys.h"

#include "platform/console/cp437.h"
#include "platform/console/program_ending.h"

namespace parayagi::testing {

ScriptedKeys& ScriptedKeys::Type(std::string_view utf8) {
  for (char c : Cp437(utf8)) keys_.push_back(KeyEvent::Character(static_cast<unsigned char>(c)));
  return *this;
}

ScriptedKeys& ScriptedKeys::Line(std::string_view utf8) { return Type(utf8).Enter(); }

ScriptedKeys& ScriptedKeys::Key(int code) {
  keys_.push_back(KeyEvent::Character(code));
  return *this;
}

ScriptedKeys& ScriptedKeys::Extended(int scan) {
  keys_.push_back(KeyEvent::Extended(scan));
  return *this;
}

ScriptedKeys& ScriptedKeys::Break() {
  keys_.push_back(KeyEvent::Break());
  return *this;
}

ScriptedKeys& ScriptedKeys::End(int status) {
  keys_.push_back(KeyEvent::Ended(status));
  return *this;
}

KeyEvent ScriptedKeys::WaitKey() {
  ++waits_;
  if (keys_.empty()) return KeyEvent::Ended(kInputExhausted);
  KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

bool ScriptedKeys::TakePendingBreak() {
  if (keys_.empty() || keys_.front().kind != KeyEvent::Kind::kBreak) return false;
  keys_.clear();
  return true;
}

}  // namespace parayagi::testing
