#pragma once

#include <optional>
#include <string>
#include <string_view>

// The application's title, shown by every message box that gives no title of its own.
inline constexpr std::string_view AppTitle = "Vexmora";

enum class MessageStyle {
  Information,         // OK, information icon
  Error,               // OK, error icon
  QuestionYesDefault,  // Yes and No, question icon, Yes the default
  QuestionNoDefault,   // Yes and No, question icon, No the default
};

// The modal boxes of the window. Texts are UTF-8.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // True for Yes; boxes with only OK return true too.
  virtual bool MsgBox(std::string_view text, MessageStyle style, std::string_view title = AppTitle) = 0;
  // The typed text on OK, empty as it may be; nothing on Cancel.
  virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view caption,
                                              std::string_view defaultText) = 0;
};
