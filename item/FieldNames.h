#pragma once

#include <string>
#include <string_view>

// How the messages of a save, of the item or of the template, name the field they stopped at.

// The caption of the base stat's label; a slot without a caption is named by its number.
std::string BaseStatFieldName(int slot);
// The attribute's name in quotes: 属性“攻击力”:
std::string AttrFieldName(int index);
// The field's name, which ends in its colon, then what went wrong with it: 攻击:溢出
std::string FieldMessage(std::string_view field, std::string_view problem);
