/*
 * Tests the exit question and two string helpers, one that prepares an address for the shell and
 * one that takes the directory from a program's path. The exit test uses a fake dialog with a
 * prepared answer; the helpers are checked by tables of input and expected output.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/form/FormEvents.h"
#include "app/form/ForumAddress.h"
#include "fakes/FakeDialogs.h"

namespace {

TEST(CmdExit, AsksWithNoAsTheDefaultAndUnloadsOnlyOnYes) {
  for (const bool yes : {true, false}) {
    FakeDialogs dialogs;
    dialogs.answers = {yes};
    EXPECT_EQ(CmdExit_Click(dialogs), yes);
    // Has to stop the test on failure, since the lines below index the first message.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "确定要退出修改器吗?");
    EXPECT_EQ(dialogs.messages[0].title, "确认");
    EXPECT_EQ(dialogs.messages[0].style, MessageStyle::QuestionNoDefault);
  }
}

// Bytes are escaped one by one as a percent sign and two upper-case hex digits, so a Chinese
// character of three UTF-8 bytes becomes three escapes. A percent sign already present stays,
// which keeps %20 from turning into %2520.
TEST(ShellUrl, EncodesOnlyWhatTheShellWouldAlter) {
  struct Case {
    const char* name;
    const char* address;
    const char* url;
  };
  const Case cases[] = {
      {"plain", "https://example.org/vexmora-forum", "https://example.org/vexmora-forum"},
      {"query and fragment", "https://bbs.example.cn/a?b=1&c=%20#top",
       "https://bbs.example.cn/a?b=1&c=%20#top"},
      {"blank", "https://example.org/a b", "https://example.org/a%20b"},
      {"quotes", "https://example.org/\"x\"'y'", "https://example.org/%22x%22'y'"},
      {"Chinese path", "https://example.org/论坛", "https://example.org/%E8%AE%BA%E5%9D%9B"},
      {"control and backslash", "https://example.org/\t\\|", "https://example.org/%09%5C%7C"},
      {"angle brackets, caret, back quote, braces", "https://example.org/<a>^`{b}",
       "https://example.org/%3Ca%3E%5E%60%7Bb%7D"},
      {"delete and a byte above ASCII", "https://example.org/\x7F\xA0", "https://example.org/%7F%A0"},
      {"reserved and unreserved characters stay", "https://u:p@example.org:8080/a-b_c.d~e/!$&'()*+,;=[]",
       "https://u:p@example.org:8080/a-b_c.d~e/!$&'()*+,;=[]"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellUrl(c.address), c.url) << c.name;
}

TEST(ExeDirectory, KeepsTheBackslashOfADrivesRootOnly) {
  struct Case {
    const char* path;
    const char* directory;
  };
  const Case cases[] = {
      {R"(C:\Games\Vexmora\Vexmora.exe)", R"(C:\Games\Vexmora)"},
      {R"(C:\Vexmora.exe)", R"(C:\)"},
      {R"(Z:\tmp\修改器\Vexmora.exe)", R"(Z:\tmp\修改器)"},
      {R"(\\server\share\Vexmora.exe)", R"(\\server\share)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExeDirectoryOf(c.path), c.directory) << c.path;
}

}  // namespace
