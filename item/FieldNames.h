#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "item/ItemFields.h"

// How the messages of a save, of the item or of the template, name the field they stopped at, and how
// they name an item.

// The field's name (FieldName), which ends in its colon, then what went wrong with it: 攻击:溢出
std::string FieldMessage(const ItemField& field, std::string_view problem);
// An item as its kind names it, a weapon with its class: 防具, 武器(类别5).
std::string KindAndClassName(std::int32_t kind, std::int32_t weaponClass);
