#ifndef ZOVMmiImplementServicesAccess_h
#define ZOVMmiImplementServicesAccess_h
// Ordering and set services of the mechanical modeler, made on demand; the caller releases them.
#include "ZOVBaseUnknown.h"

// Whether the features of a tool stand in one linear order (each one builds on the one before).
class ZOV_EXPORT ZOVMmiOrderingServices : public ZOVBaseUnknown {
 public:
  // S_OK for a body or an ordered geometrical set, and with iRecursive for every tool under it as
  // well; E_FAIL for an unordered geometrical set or no tool. The two flags are not used.
  HRESULT CheckLinearity(ZOVBaseUnknown* iTool, int iRecursive, int iFlag2, int iFlag3);

  // Where Reorder puts the element relative to the target.
  enum { ReorderBefore = 1, ReorderAfter = 2, ReorderInside = 5 };
  // Moves the element of the tree just before or after the target among the target's father's
  // children, or inside the target as its last child. 0 once moved (the element's mechanical father
  // follows); E_INVALIDARG for a null object or another code; E_FAIL, nothing moved, when the move
  // would put the element under itself or the target has no father to share. iFlag and iOther are
  // not used.
  HRESULT Reorder(ZOVBaseUnknown* iElement, ZOVBaseUnknown* iTarget, int iCode, bool iFlag, ZOVBaseUnknown* iOther);
};

// The kinds of tools, each test answering S_OK when the tool is of that kind.
class ZOV_EXPORT ZOVIMmiSetServices : public ZOVBaseUnknown {
 public:
  // A tool directly under the part.
  HRESULT IsARootTool(ZOVBaseUnknown* iTool);
  // A solid body (not hybrid).
  HRESULT IsASolidBodyKind(ZOVBaseUnknown* iTool);
  // A hybrid body.
  HRESULT IsAnHybridBodyKind(ZOVBaseUnknown* iTool);
  // A geometrical set; S_FALSE for another tool.
  HRESULT IsAGeometricalSetKind(ZOVBaseUnknown* iTool);
};

class ZOV_EXPORT ZOVMmiImplementServicesAccess {
 public:
  // New services (one reference, for the caller); E_FAIL and null while the test hook withholds them.
  static HRESULT CreateMmiOrderingServices(ZOVMmiOrderingServices*& oServices);
  static HRESULT CreateMmiSetServices(ZOVIMmiSetServices*& oServices);
  // Test hook: 1 withholds both services, 0 makes them again.
  static void SetTestUnavailable(int iOn);
};

#endif
