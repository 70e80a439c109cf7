#ifndef ZOVPrtPrismSettings_h
#define ZOVPrtPrismSettings_h
// What a new prism takes over from another: symmetry, thin settings, the direction element (none
// when it is the old prism's own profile or its sketch), the limits and the reversal.
#include "ZOVIPrism.h"
#include "ZOVIPrtProfile.h"

struct ZOVPrtPrismSettings {
  int symmetric = 0, reversed = 0, endType = 0, startType = 0, thin = 0;
  double endLength = 0.0, startLength = 0.0, thick1 = 0.0, thick2 = 0.0;
  ZOVISpecObject_var direction;

  // The first element of a profile, or the element itself when it is no profile.
  static ZOVISpecObject_var FirstOfProfile(const ZOVISpecObject_var& iProfile);

  void Read(const ZOVIPrism_var& iOld);

  // Everything but the reversal, which depends on the two kinds (see Reversal).
  void Apply(const ZOVIPrism_var& iNew, const ZOVISpecObject_var& iSketch, const ZOVISpecObject_var& iDirection) const;

  // Reverses the new prism when its reversal differs from iWanted.
  static void Reversal(const ZOVIPrism_var& iNew, int iWanted);
};

#endif
