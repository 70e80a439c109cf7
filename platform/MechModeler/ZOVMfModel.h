#ifndef ZOVMfModel_h
#define ZOVMfModel_h
// Shared navigation of the mechanical model (one implementation for every base and service):
// part, tools (bodies and sets), shape features, their result objects and the result chain.
#include "ZOVSpecObject.h"

class ZOV_EXPORT ZOVMfModel {
 public:
  // The part of the object's container (borrowed), or null.
  static ZOVSpecObject* PartOf(ZOVBaseUnknown* iObject);
  // The part's main body (its first "MechanicalTool" child), or null.
  static ZOVSpecObject* MainToolOf(ZOVSpecObject* iPart);
  // The body or set holding the feature (first ancestor of type "MechanicalSet"), or null.
  static ZOVSpecObject* ToolOf(ZOVBaseUnknown* iFeature);
  static bool IsTool(ZOVSpecObject* iObject);
  static bool IsSolidTool(ZOVSpecObject* iObject);
  static bool IsShapeFeature(ZOVSpecObject* iObject);
  // The object held under the feature's ResultOUT / ResultIN attribute (borrowed), or null.
  static ZOVSpecObject* ResultOutOf(ZOVSpecObject* iFeature);
  static ZOVSpecObject* ResultInOf(ZOVSpecObject* iFeature);
  // The result-out, made on first use (start-up "MfSolidGeom" of the container's open catalogs,
  // else a plain object of that type), stored under ResultOUT and _FtrList.
  static ZOVSpecObject* EnsureResultOut(ZOVSpecObject* iFeature);
  // Shape feature before / after the feature in its tool, or null.
  static ZOVSpecObject* PreviousShapeFeature(ZOVSpecObject* iFeature);
  static ZOVSpecObject* NextShapeFeature(ZOVSpecObject* iFeature);
  // Plugs the result chain of a solid tool: each shape feature's ResultIN holds the result-out of
  // the shape feature before it (the first one's is unset). With iFrom (a child of the tool where
  // the order changed), starts there and stops where the chain was already right; with iTo (one of
  // its shape features), stops after it.
  static void Replug(ZOVSpecObject* iTool, ZOVSpecObject* iFrom = nullptr, ZOVSpecObject* iTo = nullptr);
  // Marks the feature as taking its result-in from outside its tool (or no longer): the first shape
  // feature of a tool so marked keeps its result-in when the tool is replugged.
  static void SetEnteringResult(ZOVSpecObject* iFeature, bool iEntering);
  static bool TakesEnteringResult(ZOVSpecObject* iFeature);
  // Bodies held by a result object (appended; filtered by class or interface name when given).
  static void ListBodies(ZOVSpecObject* iResult, const char* iClassName, ZOVListValZOVBaseUnknown_var& ioList);
  // Bodies of a result object replaced by the list (null or empty: none). The bodies replaced are
  // retired from their factory (see RetireReplaced).
  static HRESULT SetBodies(ZOVSpecObject* iResult, ZOVListValZOVBaseUnknown_var* iBodies);
  // The bodies of iPrevious that iNow (may be null) does not list leave their factory once no one
  // else holds them (ZOVGeoFactory::Retire): a replaced result does not outlive its last user.
  static void RetireReplaced(const ZOVListValZOVBaseUnknown_var& iPrevious, const ZOVListValZOVBaseUnknown_var* iNow);
  // True when the object is of that class or answers the interface of that name (null: true).
  static bool Matches(ZOVBaseUnknown* iObject, const char* iClassName);
};

#endif
