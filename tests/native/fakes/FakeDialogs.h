#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Dialogs.h"

// Records every box shown and answers from queues: Yes when no answer is queued, Cancel when no input
// is queued.
class FakeDialogs : public Dialogs {
 public:
  struct Message {
    std::string text;
    MessageStyle style;
    std::string title;
  };
  struct Input {
    std::string prompt;
    std::string caption;
    std::string defaultText;
  };

  bool MsgBox(std::string_view text, MessageStyle style, std::string_view title) override {
    messages.push_back({std::string(text), style, std::string(title)});
    if (onShow) onShow();
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::optional<std::string> InputBox(std::string_view prompt, std::string_view caption,
                                      std::string_view defaultText) override {
    inputs.push_back({std::string(prompt), std::string(caption), std::string(defaultText)});
    if (onShow) onShow();
    if (typed.empty()) return std::nullopt;
    std::optional<std::string> text = typed.front();
    typed.pop_front();
    return text;
  }

  std::deque<bool> answers;                      // Yes (true) or No (false) for the next questions
  std::deque<std::optional<std::string>> typed;  // confirmed with OK in the next input boxes; nothing: Cancel
  std::function<void()> onShow;                  // runs while a box is open, to look at the window then
  std::vector<Message> messages;
  std::vector<Input> inputs;
};
