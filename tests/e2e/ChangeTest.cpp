// The game moves on while the editor shows an item: the record may come to hold another kind of item,
// or the game may end and be started anew. A save never puts one kind's values into another kind's
// fields, and a game that has ended is said to have ended and can be attached again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "e2e/SaveModel.h"
#include "e2e/Steps.h"
#include "item/GameMessages.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"

namespace {

using namespace steps;

// Puts a value into a record of the game, as the game does when another item takes the record's place.
void SetField(const GameDriver& game, int record, std::int32_t offset, std::int32_t value) {
  std::vector<std::uint8_t> bytes(sizeof value);
  Put(bytes, 0, value);
  game.WriteBytes(game.Records()[record] + offset, bytes);
}

// Presses "保存(&S)" with the window's values and checks the record against them, byte by byte.
void SaveAndCompare(EditorDriver& editor, const GameDriver& game, int record) {
  const ModelledSave model = ModelSave(RecordBytes(game, record), ShownInput(editor));
  ASSERT_EQ(model.outcome, SaveOutcome::Saved);
  const auto saved = Press(editor, Control::CmdSave);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, SavedText);
  EXPECT_TRUE(CloseLast(editor, *saved));
  EXPECT_EQ(RecordBytes(game, record), model.record);
}

TEST(ChangedItem, ARecordHoldingAnotherKindOfItemIsLeftAsItIsAndTheItemStaysOpen) {
  GameDriver game{BowArmourRing()};
  EditorDriver editor;
  Attach(editor);
  OpenAndRead(game, editor, BowRecord);
  editor.Select(Control::cbItemColor, 3);
  editor.SetText(txtItemNum(0), "777");

  struct Change {
    const char* name;
    std::int32_t offset;
    std::int32_t value;
  };
  for (const Change& change : {Change{"the bow became armour", ItemKindOffset, Armour},
                               Change{"the bow became a sword", WeaponClassOffset, 1}}) {
    SCOPED_TRACE(change.name);
    const std::int32_t was = LongAt(RecordBytes(game, BowRecord), change.offset);
    SetField(game, BowRecord, change.offset, change.value);
    const auto before = AllRecords(game);

    const auto box = Press(editor, Control::CmdSave);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, ItemChangedText);
    EXPECT_EQ(box->icon, "error");
    EXPECT_TRUE(CloseLast(editor, *box));
    EXPECT_EQ(AllRecords(game), before);
    EXPECT_TRUE(editor.Usable(Control::CmdSave));
    EXPECT_TRUE(editor.Usable(txtItemNum(0)));
    SetField(game, BowRecord, change.offset, was);
  }

  // The bow back in its place takes the values on show.
  SaveAndCompare(editor, game, BowRecord);
  EXPECT_EQ(LongAt(RecordBytes(game, BowRecord), BaseStatOffset), 777);
}

TEST(EndedGame, IsSaidToHaveEndedAndAGameStartedAnewAttachesReadsAndSaves) {
  auto game = std::make_unique<GameDriver>(BowArmourRing());
  EditorDriver editor;
  Attach(editor);
  game->End();

  const auto box = Press(editor, Control::CmdRead);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, GameEndedMessage);
  EXPECT_EQ(box->icon, "error");
  EXPECT_TRUE(CloseLast(editor, *box));
  EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);

  game = std::make_unique<GameDriver>(BowArmourRing());
  Attach(editor);
  OpenAndRead(*game, editor, ArmourRecord);
  editor.SetText(txtItemNum(3), "4321");
  SaveAndCompare(editor, *game, ArmourRecord);
  EXPECT_EQ(LongAt(RecordBytes(*game, ArmourRecord), BaseStatOffset + BaseStatStride * 3), 4321);
}

}  // namespace
