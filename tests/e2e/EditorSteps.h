#pragma once

// Steps of a session with the editor and the stand-in game that the fault and soak tests share:
// attaching, reading an item, answering the boxes a command shows, and the bytes of the game's records.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "standin/Scenario.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"
#include "support/Programs.h"
#include "ui/FormControls.h"

namespace steps {

using Box = EditorDriver::Box;

inline constexpr auto EffectTimeout = std::chrono::seconds(5);
// How long a box that must not come is waited for.
inline constexpr auto NoBoxTimeout = std::chrono::milliseconds(300);

// Presses "初始化(&I)" with the game running and closes the success box; throws when it does not attach.
inline void Attach(EditorDriver& editor) {
  editor.Click(Control::CmdInit);
  const auto box = editor.WaitBox();
  if (!box) throw std::runtime_error("初始化(&I) showed no box");
  if (box->title != "提示") throw std::runtime_error("初始化(&I) answered " + box->title + ": " + box->text);
  editor.Press(*box, IDOK);
  if (!WaitUntil([&] { return editor.Enabled(Control::CmdRead); }, EffectTimeout))
    throw std::runtime_error("读取(&R) stayed disabled after attaching");
}

// Every read sets the kind caption first, and a handler answers no message from outside until it is
// done: once this text has gone, the read is over.
inline constexpr char ReadUnderWay[] = "(读取中)";

// Presses "读取(&R)" for a read that must succeed, and waits until it is done; throws when a box comes.
inline void Read(EditorDriver& editor) {
  editor.SetText(Label1(0), ReadUnderWay);
  editor.Click(Control::CmdRead);
  std::optional<Box> box;
  const bool done = WaitUntil(
      [&] {
        box = editor.CurrentBox();
        return box || editor.Text(Label1(0)) != ReadUnderWay;
      },
      EffectTimeout);
  if (box) throw std::runtime_error("读取(&R) answered " + box->title + ": " + box->text);
  if (!done) throw std::runtime_error("读取(&R) did not finish");
}

// Opens record `index` in the game and reads it into the editor.
inline void OpenAndRead(GameDriver& game, EditorDriver& editor, int index) {
  if (!game.OpenItem(index)) throw std::runtime_error("the game has no record " + std::to_string(index));
  Read(editor);
}

// Presses a button and returns the box it shows.
inline std::optional<Box> Press(EditorDriver& editor, Control button) {
  editor.Click(button);
  return editor.WaitBox();
}

// Presses a template button and answers its question with Yes; the box that follows.
inline std::optional<Box> PressAndConfirm(EditorDriver& editor, Control button) {
  const auto question = Press(editor, button);
  if (!question || question->icon != "question") return question;
  editor.Press(*question, IDYES);
  return editor.WaitBox();
}

// Closes the box with OK; true when no other box follows it.
inline bool CloseLast(EditorDriver& editor, const Box& box) {
  editor.Press(box, IDOK);
  return !editor.WaitBox(NoBoxTimeout);
}

// The editor still runs, answers messages and shows no box.
inline bool Answers(const EditorDriver& editor) {
  DWORD_PTR result = 0;
  return editor.Running() &&
         SendMessageTimeoutW(editor.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) &&
         !editor.CurrentBox();
}

// The whole record as the game holds it now; empty when its memory cannot be read.
inline std::vector<std::uint8_t> RecordBytes(const GameDriver& game, int index) {
  return game.ReadBytes(game.Records()[index], StandinRecordSize);
}

inline std::vector<std::vector<std::uint8_t>> AllRecords(const GameDriver& game) {
  std::vector<std::vector<std::uint8_t>> records;
  for (int i = 0; i < int(game.Records().size()); ++i) records.push_back(RecordBytes(game, i));
  return records;
}

inline std::int32_t LongAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return std::int32_t(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                      std::uint32_t(bytes[offset + 3]) << 24);
}

inline void PutLong(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = std::uint8_t(std::uint32_t(value) >> (8 * i));
}

}  // namespace steps
