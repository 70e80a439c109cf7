/*
 * Stores switch values by name in one process-wide table. Calls by id are turned into names first,
 * so both forms read and write the same entry.
 */
#include "ZOVPrtSwitches.h"

#include <map>
#include <set>

namespace {
#define ZOV_PRT_SWITCH_NAME(name) #name,
// Built from the same list as ZOVPrtSwitchId, so an id is the index of its name here.
const char* const kNames[] = {ZOV_PRT_SWITCHES(ZOV_PRT_SWITCH_NAME)};
#undef ZOV_PRT_SWITCH_NAME

struct SwitchTable {
  std::map<std::string, int> values;  // switches set since the last reset
  std::set<std::string> known;
  std::set<std::string> unknownReads;
  SwitchTable() {
    for (const char* n : kNames) known.insert(n);
  }
};
SwitchTable& Table() {
  static SwitchTable* t = new SwitchTable;  // outlives every static reader
  return *t;
}
}  // namespace

int ZOVPrtSwitch(const char* iName) {
  if (!iName) return 0;
  SwitchTable& t = Table();
  auto it = t.values.find(iName);
  if (it != t.values.end()) return it->second;
  // Reached only when no value is set: an unknown name that has been given a value is not
  // recorded.
  if (!t.known.count(iName)) t.unknownReads.insert(iName);
  return 0;
}

int ZOVPrtSwitch(ZOVPrtSwitchId iSwitch) { return ZOVPrtSwitch(ZOVPrtSwitchName(iSwitch)); }

void ZOVSetPrtSwitch(const char* iName, int iValue) {
  if (iName && *iName) Table().values[iName] = iValue;
}

void ZOVSetPrtSwitch(ZOVPrtSwitchId iSwitch, int iValue) { ZOVSetPrtSwitch(ZOVPrtSwitchName(iSwitch), iValue); }

// The known names stay, as they come from the fixed table.
void ZOVResetPrtSwitches() {
  Table().values.clear();
  Table().unknownReads.clear();
}

const char* ZOVPrtSwitchName(ZOVPrtSwitchId iSwitch) {
  if (iSwitch < 0 || iSwitch >= ZOVSwitch_Count) return "";
  return kNames[iSwitch];
}

int ZOVIsKnownPrtSwitch(const char* iName) { return (iName && Table().known.count(iName)) ? 1 : 0; }

std::vector<std::string> ZOVPrtSwitchNames() { return std::vector<std::string>(std::begin(kNames), std::end(kNames)); }

std::vector<std::string> ZOVUnknownPrtSwitchReads() {
  const auto& u = Table().unknownReads;
  return std::vector<std::string>(u.begin(), u.end());
}

// The old value is read before the body sets the new one. Nested overrides unwind in reverse: 0,
// then 1, then 2 goes back to 1 and then 0. The name is copied because the destructor needs it
// after the caller's string may be gone.
ZOVPrtSwitchOverride::ZOVPrtSwitchOverride(const char* iName, int iValue)
    : _name(iName ? iName : ""), _previous(ZOVPrtSwitch(iName)) {
  ZOVSetPrtSwitch(iName, iValue);
}

ZOVPrtSwitchOverride::~ZOVPrtSwitchOverride() { ZOVSetPrtSwitch(_name.c_str(), _previous); }
