#ifndef ZOVMecModServices_h
#define ZOVMecModServices_h
// Services of the mechanical modeler on features and tools.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMecModServices {
 public:
  // Marks the solid feature as one whose result is kept when it is deactivated (flag 1).
  static HRESULT SetSolidDeactivateWithResult(ZOVBaseUnknown* iFeature, int iFlag = 1);
  // The flag (0 when never set); E_FAIL for an object that is no spec object.
  static HRESULT GetSolidDeactivateWithResult(ZOVBaseUnknown* iFeature, int& oFlag);
  // 1 for a body holding solids: the part body, a body or a hybrid body (no geometrical set).
  static int IsASolidTool(ZOVBaseUnknown* iTool);
  // 1 for a mechanical tool in the sense of the boolean operations: a body holding solids, the same
  // tools as IsASolidTool.
  static int IsAMechanicalTool(ZOVBaseUnknown* iTool);
  static int IsAnHybridTool(ZOVBaseUnknown* iTool);
  static int IsAGS(ZOVBaseUnknown* iTool);
  static int IsAnOGS(ZOVBaseUnknown* iTool);
  // 1 for a surface-design tool: a geometrical set (ordered or not) or a hybrid body (ZOVILudTool).
  static int IsALudTool(ZOVBaseUnknown* iTool);
  // The tool holding the feature (body or set), or null.
  static ZOVISpecObject_var GetTool(ZOVBaseUnknown* iFeature);
  // 1 for a private geometrical set (integer attribute "_Private" non-zero): the host's internal sets.
  static int IsPrivateLudTool(ZOVBaseUnknown* iTool);
  // The outermost public body or set holding the object below the part (the object itself when it
  // is one), or null.
  static ZOVISpecObject_var GetHighestPublicTool(ZOVBaseUnknown* iObject);
  // The features that modify the feature: those taking it as their entering result ("ResultIN"),
  // appended in the order they took it; E_FAIL for an object that is no spec object.
  static HRESULT GetInverseModified(ZOVBaseUnknown* iFeature, ZOVListValZOVISpecObject_var& ioModifiers);
  // Whether a feature may be inserted into the shape body (hybrid body or ordered set) holding its input:
  // S_OK when the feature is a shape or a volume, or when it already lies in that body; E_FAIL otherwise.
  // The list of further inputs is accepted for compatibility.
  // Takes the feature out of the shape body (body or set) holding it; the feature stays in its
  // container. E_FAIL for an object that is no spec object or lies in no tool.
  static HRESULT RemoveFromShapeBody(ZOVBaseUnknown* iFeature);
  static HRESULT ValidateInsertInShapeBody(ZOVBaseUnknown* iFeature, ZOVBaseUnknown* iInput,
                                           ZOVListValZOVBaseUnknown_var* iOtherInputs = nullptr);
};

// Operator-run transactions on a feature: nested Open/Close pairs. Close without Open: E_FAIL.
// iMode is the failure flag: 1 when the transaction closes on a failed run.
ZOV_EXPORT HRESULT OpenTransaction(ZOVBaseUnknown* iOwner, ZOVBaseUnknown* iTransaction = nullptr, int iFlag = 1);
ZOV_EXPORT HRESULT CloseTransaction(ZOVBaseUnknown* iOwner, ZOVBaseUnknown* iTransaction = nullptr, int iFlag = 1,
                                    int iMode = 0, int iOption = 0);
// Open transactions on that owner (tests).
ZOV_EXPORT int ZOVGetTransactionDepth(ZOVBaseUnknown* iOwner);
// The failure flag of the latest close, when it closed a transaction of that owner; -1 otherwise
// (tests).
ZOV_EXPORT int ZOVGetLastCloseFailureFlag(ZOVBaseUnknown* iOwner);

#endif
