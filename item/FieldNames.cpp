#include "item/FieldNames.h"

#include "base/MessageText.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"

std::string BaseStatFieldName(int slot) {
  if (!BaseStatCaption[slot].empty()) return std::string(BaseStatCaption[slot]);
  return std::string(HiddenBaseStatName) + std::to_string(slot) + ":";
}

std::string AttrFieldName(int index) {
  return std::string(AttrFieldOpening) + std::string(AttrName[index]) + std::string(AttrFieldClosing);
}

std::string FieldMessage(std::string_view field, std::string_view problem) {
  return std::string(field) + std::string(problem);
}

std::string KindAndClassName(std::int32_t kind, std::int32_t weaponClass) {
  if (kind != Weapon) return std::string(KindName(kind));
  return FillIn(WeaponWithClassText, {std::to_string(weaponClass)});
}
