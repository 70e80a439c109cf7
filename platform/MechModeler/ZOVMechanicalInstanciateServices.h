#ifndef ZOVMechanicalInstanciateServices_h
#define ZOVMechanicalInstanciateServices_h
// Copies of mechanical features made to be inserted elsewhere in the part.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMechanicalInstanciateServices {
 public:
  // A new feature of the source's type holding the source's values: its references (the elements
  // it is built on) shared, its knowledge parameters copied (same name, kind and value; the copies
  // are the new feature's own), its other aggregated elements and its results left out. Not
  // inserted anywhere. Null for a null source or one that is no spec object of this modeler.
  static ZOVISpecObject_var MechanicalInstanciateForCopy(ZOVISpecObject* iSource, const ZOVUnicodeString& iName,
                                                         ZOVIContainer* iContainer);
};

#endif
