#pragma once

// What the attaching, reading and editing tests share: pressing "初始化(&I)" through to the attached
// state, and the entries that an item's attributes make.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditorSteps.h"
#include "item/ItemRecord.h"
#include "standin/Scenario.h"
#include "support/EditorDriver.h"
#include "support/Programs.h"

namespace reading {

// Attaching is the same step for every test.
using steps::Attach;
using steps::EffectTimeout;

inline std::string EntryOf(int attr, std::int32_t value) {
  return std::string(AttrName[attr]) + "-" + std::to_string(value);
}

// The 47 entries of the attribute block that starts at `attrStart` in the record.
inline std::vector<std::string> EntriesOf(const ScenarioItem& item, std::int32_t attrStart) {
  std::vector<std::string> entries;
  for (int h = 0; h < AttrCount; ++h) entries.push_back(EntryOf(h, item.Long(attrStart + AttrStride * h)));
  return entries;
}

}  // namespace reading
