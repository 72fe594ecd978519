#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the messages of a save, of the item or of the template, name the field they stopped at, and how
// they name an item.

// The caption of the base stat's label; a slot without a caption is named by its number.
std::string BaseStatFieldName(int slot);
// The attribute's name in quotes: 属性“攻击力”:
std::string AttrFieldName(int index);
// The field's name, which ends in its colon, then what went wrong with it: 攻击:溢出
std::string FieldMessage(std::string_view field, std::string_view problem);
// An item as its kind names it, a weapon with its class: 防具, 武器(类别5).
std::string KindAndClassName(std::int32_t kind, std::int32_t weaponClass);
