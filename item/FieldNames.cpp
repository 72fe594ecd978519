/*
 * Joins names and problems into message text; kind Weapon with class 5 gives 武器(类别5), while other
 * kinds ignore weaponClass.
 */
#include "item/FieldNames.h"

#include "base/MessageText.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"

std::string FieldMessage(const ItemField& field, std::string_view problem) {
  return FieldName(field) + std::string(problem);
}

std::string KindAndClassName(std::int32_t kind, std::int32_t weaponClass) {
  if (kind != Weapon) return std::string(KindName(kind));
  return FillIn(WeaponWithClassText, {std::to_string(weaponClass)});
}
