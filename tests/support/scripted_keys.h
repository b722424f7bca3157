#pragma once
// Keys for tests: typed one by one as the console waits for them. When they run out the
// program ends with kInputExhausted.

#include <deque>
#include <string_view>

#include "platform/console/key_source.h"

namespace parayagi::testing {

class ScriptedKeys : public KeySource {
 public:
  // Each character of the UTF-8 text is one key with its code page 437 code; "\r" is Enter.
  ScriptedKeys& Type(std::string_view utf8);
  // Text followed by Enter.
  ScriptedKeys& Line(std::string_view utf8);
  ScriptedKeys& Enter() { return Key(13); }
  ScriptedKeys& Key(int code);
  ScriptedKeys& Extended(int scan);
  ScriptedKeys& Break();
  ScriptedKeys& End(int status);

  KeyEvent WaitKey() override;
  // A break counts as typed ahead when it is the next key.
  bool TakePendingBreak() override;
  void DropPendingKeys() override { keys_.clear(); }

  bool Empty() const { return keys_.empty(); }
  int Waits() const { return waits_; }

 private:
  std::deque<KeyEvent> keys_;
  int waits_ = 0;
};

}  // namespace parayagi::testing
