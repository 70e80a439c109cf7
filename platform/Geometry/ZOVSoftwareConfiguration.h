#ifndef ZOVSoftwareConfiguration_h
#define ZOVSoftwareConfiguration_h
// Software configuration: the level of each named modification a feature was built with.
//
// The running software has a current level for each modification (default
// ZOVSoftwareModificationDefaultLevel, the newest behaviour); tests set them with
// SetCurrentLevel. A feature's configuration is stamped with the current levels at creation
// (ZOVMfAlgoConfigServices::CreateConfigurationData) and keeps them, so that a feature made by an
// older level keeps its behaviour.
#include <map>
#include <string>
#include <vector>
#include "ZOVBaseUnknown.h"

// Modification names (the host's named modifications).
typedef const char* ZOVSoftwareModification;
#define ZOV_SOFTWARE_MODIFICATIONS(X)                                                              \
  X(ModifAddID) X(ModifAlign) X(ModifAssembleID) X(ModifChamfer) X(ModifCloseSurface1)             \
  X(ModifDefeaturing) X(ModifDefeaturingFilletFilter) X(ModifDefeaturingHoleFilter)                \
  X(ModifFaceFillet1) X(ModifFastUpdateFaceFillet) X(ModifFastUpdateThickSurface) X(ModifFillet1)  \
  X(ModifHoleRelimit) X(ModifIntersectionID) X(ModifLocalModifier) X(ModifMirrorID)                \
  X(ModifPartitioning) X(ModifPrismRelimit) X(ModifRemoveFaceId) X(ModifRemoveID)                  \
  X(ModifRemoveLump1) X(ModifRevol1) X(ModifSewing1) X(ModifShellId) X(ModifSolidCombine1)         \
  X(ModifSplit1) X(ModifStiffenerPattern) X(ModifSweepTwist) X(ModifThickSurface1)                 \
  X(ModifThicknessID) X(ModifThreadCreateNode) X(ModifTriFillet1) X(ModifUnionTrim) X(NewPolarity1) X(RoxLevel)
#define ZOV_DECLARE_MODIFICATION(name) extern ZOV_EXPORT const char name[];
ZOV_SOFTWARE_MODIFICATIONS(ZOV_DECLARE_MODIFICATION)
#undef ZOV_DECLARE_MODIFICATION

// Current level of every modification unless a test sets another.
#define ZOVSoftwareModificationDefaultLevel 1000

class ZOV_EXPORT ZOVSoftwareConfiguration : public ZOVBaseUnknown {
 public:
  // Empty configuration (reference count 1).
  ZOVSoftwareConfiguration();
  // Copy of another one's levels.
  explicit ZOVSoftwareConfiguration(const ZOVSoftwareConfiguration& iOther);
  // Configuration holding the current level of every known modification.
  static ZOVSoftwareConfiguration* CreateCurrent();

  // Adds the modification at its current level when the configuration does not hold it yet.
  void AddModification(ZOVSoftwareModification iModification);
  // Stored level; 0 when the configuration does not hold the modification.
  int GetModificationLevel(ZOVSoftwareModification iModification) const;
  int HasModification(ZOVSoftwareModification iModification) const;
  // Sets the stored level whatever it was.
  void ForceModification(ZOVSoftwareModification iModification, int iLevel);
  void RemoveModification(ZOVSoftwareModification iModification);
  // The geometric modeler's level stamped for the named option, "" for the modeler's own: the stored
  // level of "RoxLevel" followed by the name; 0 when the configuration holds none.
  short GetRoxLevel(const char* iName) const;
  const std::map<std::string, int>& GetLevels() const { return _levels; }

  // Current levels of the running software.
  static int GetCurrentLevel(ZOVSoftwareModification iModification);
  static void SetCurrentLevel(ZOVSoftwareModification iModification, int iLevel);
  // Back to ZOVSoftwareModificationDefaultLevel for every modification.
  static void ResetCurrentLevels();
  // Every modification known (the named ones and any that was given a level).
  static std::vector<std::string> KnownModifications();

 private:
  std::map<std::string, int> _levels;
};

#endif
