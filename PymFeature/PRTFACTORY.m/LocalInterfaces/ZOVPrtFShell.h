#ifndef ZOVPrtFShell_h
#define ZOVPrtFShell_h
// Creation of the shell and of its skins. A shell of context 4 is a volume placed in a geometrical
// set (NULL_var when it cannot be placed); any other context inserts it in the procedural view. It
// holds its faces to remove, its inside and outside thicknesses (stored as given), no smoothing and
// a maximum deviation of 0.1 model scale; it is stamped. A skin holds two thicknesses of 0.
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtFBase.h"

// A length parameter created with iCreated, stored as iStored, written under the key and made a
// child of the feature (shared by the offset families' creations).
ZOVIVogParm_var ZOVPrtFOwnLength(const ZOVIVogParmFactory_var& iParms, const ZOVISpecObject_var& iFeature,
                                 const char* iName, ZOVISpecAttrKey* iKey, double iCreated, double iStored);
// The maximum-deviation parameter of smoothing: 0.1 model scale, locked, at least 0, by steps of 0.01.
ZOVIVogParm_var ZOVPrtFMaxDeviation(const ZOVIVogParmFactory_var& iParms, const ZOVISpecObject_var& iFeature,
                                    ZOVISpecAttrKey* iKey, double iScale);

class ZOVPrtFShell : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var MakeShell(const ZOVIContainer_var& iContainer, int iContext, const ZOVISpecObject_var& iDestination,
                               const ZOVListValZOVISpecObject_var* iFaces, double iInner, double iOuter);
  ZOVISpecObject_var CreateShell(const ZOVIContainer_var& iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                 double iInner, double iOuter) {
    return MakeShell(iContainer, 0, ZOVISpecObject_var(), iFaces, iInner, iOuter);
  }
};

class ZOVPrtFShellSkin : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateShellSkin(const ZOVIContainer_var& iContainer);
};

#endif
