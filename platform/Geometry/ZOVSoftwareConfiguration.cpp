/*
 * Keeps two kinds of level table: one process-wide table of current levels, and one private table
 * in each configuration object. CreateCurrent copies the whole shared table, and AddModification
 * copies a single entry. After that the two are independent, so a later SetCurrentLevel leaves
 * existing configurations as they were. Both tables are keyed by the text of the name, not by its
 * pointer.
 */
#include "ZOVSoftwareConfiguration.h"

#define ZOV_DEFINE_MODIFICATION(name) const char name[] = #name;
// Each constant holds its own spelling, ModifSplit1 being "ModifSplit1", which is the key the
// table below is filled with.
ZOV_SOFTWARE_MODIFICATIONS(ZOV_DEFINE_MODIFICATION)
#undef ZOV_DEFINE_MODIFICATION

namespace {

// Built on the first call, so it is ready even for static initialisers elsewhere. The reference
// returned is to the live table, and writes through it last for the process.
std::map<std::string, int>& CurrentLevels() {
  static std::map<std::string, int> levels = [] {
    std::map<std::string, int> m;
#define ZOV_DEFAULT_LEVEL(name) m[#name] = ZOVSoftwareModificationDefaultLevel;
    ZOV_SOFTWARE_MODIFICATIONS(ZOV_DEFAULT_LEVEL)
#undef ZOV_DEFAULT_LEVEL
    return m;
  }();
  return levels;
}

}  // namespace

ZOVSoftwareConfiguration::ZOVSoftwareConfiguration() = default;
ZOVSoftwareConfiguration::ZOVSoftwareConfiguration(const ZOVSoftwareConfiguration& iOther)
    : ZOVBaseUnknown(), _levels(iOther._levels) {}

ZOVSoftwareConfiguration* ZOVSoftwareConfiguration::CreateCurrent() {
  auto* c = new ZOVSoftwareConfiguration;
  c->_levels = CurrentLevels();
  return c;
}

void ZOVSoftwareConfiguration::AddModification(ZOVSoftwareModification iModification) {
  if (!iModification || !*iModification) return;
  if (_levels.count(iModification)) return;
  // A name missing from the shared table is stamped with 1000, and the shared table does not gain
  // it.
  _levels[iModification] = GetCurrentLevel(iModification);
}

int ZOVSoftwareConfiguration::GetModificationLevel(ZOVSoftwareModification iModification) const {
  if (!iModification) return 0;
  auto it = _levels.find(iModification);
  return it == _levels.end() ? 0 : it->second;
}

int ZOVSoftwareConfiguration::HasModification(ZOVSoftwareModification iModification) const {
  return (iModification && _levels.count(iModification)) ? 1 : 0;
}

void ZOVSoftwareConfiguration::ForceModification(ZOVSoftwareModification iModification, int iLevel) {
  if (iModification && *iModification) _levels[iModification] = iLevel;
}

void ZOVSoftwareConfiguration::RemoveModification(ZOVSoftwareModification iModification) {
  if (iModification) _levels.erase(iModification);
}

short ZOVSoftwareConfiguration::GetRoxLevel(const char* iName) const {
  // Null and "" both read the plain "RoxLevel" entry, while "Abc" reads "RoxLevelAbc". The level
  // is then narrowed to short, so it must fit that range.
  const std::string name = std::string(RoxLevel) + (iName ? iName : "");
  return static_cast<short>(GetModificationLevel(name.c_str()));
}

int ZOVSoftwareConfiguration::GetCurrentLevel(ZOVSoftwareModification iModification) {
  if (!iModification) return 0;
  auto it = CurrentLevels().find(iModification);
  return it == CurrentLevels().end() ? ZOVSoftwareModificationDefaultLevel : it->second;
}

void ZOVSoftwareConfiguration::SetCurrentLevel(ZOVSoftwareModification iModification, int iLevel) {
  if (iModification && *iModification) CurrentLevels()[iModification] = iLevel;
}

void ZOVSoftwareConfiguration::ResetCurrentLevels() {
  // Only the values change; names added by SetCurrentLevel stay in the table and are still listed
  // by KnownModifications.
  for (auto& l : CurrentLevels()) l.second = ZOVSoftwareModificationDefaultLevel;
}

std::vector<std::string> ZOVSoftwareConfiguration::KnownModifications() {
  std::vector<std::string> names;
  for (auto& l : CurrentLevels()) names.push_back(l.first);
  return names;
}
