#ifndef ZOVPrtQCDictionary_h
#define ZOVPrtQCDictionary_h
// Declares the knowledge package "PrtQCPackage": the quality-check functions of part features,
// in their order, with their evaluation entries (ZOVPrtQCFunctions.h). Answers ZOVIAddTypeLibrary
// through an adapter; each call repeats the whole declaration.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIVogFunction.h"

class ZOVPrtQCDictionary : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVPrtQCDictionary();
  ~ZOVPrtQCDictionary() override;
  // The declaration; the argument is not used (the process's type dictionary is).
  void Add(ZOVIVogTypeDictionary* iDictionary);
};

#endif
