#pragma once

#include <string_view>

#include "DrawAction.h"

class QPlainTextEdit;

// The text area's lines as the press fills them: each added line becomes
// one line (paragraph) of the memo, however it wraps on screen.
class TMemoLines final : public door::TLineList {
 public:
  explicit TMemoLines(QPlainTextEdit& memo) : Memo_(memo) {}

  void Clear() override;
  void Add(std::string_view line) override;

 private:
  QPlainTextEdit& Memo_;
  // An empty memo has no line, yet its document already holds one empty
  // paragraph; this tells an added empty line from no line at all.
  bool EmptyLineAdded_ = false;
};
