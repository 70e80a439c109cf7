#ifndef ZOVPrtSuSplit_h
#define ZOVPrtSuSplit_h
// What the sew surface and the align share: the attributes of their splitting element and side
// (the key family chosen by the interface the owner answers: ZOVISewing gives the sew-surface keys,
// else the align keys), the sewing switches, and the sewing road: the skin of the element sewn onto
// the body before the feature in place of the faces listed (a sew surface in one pass, an align one
// element after the other), or cutting the body when no face is listed.
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVTopology.h"

class ZOVTopData;

class ZOVPrtSuSplit {
 public:
  // The owner (not counted) is the feature object.
  explicit ZOVPrtSuSplit(ZOVBaseUnknown* iOwner) : _owner(iOwner) {}
  ~ZOVPrtSuSplit() { _owner = nullptr; }

  // A B-rep element is a child of the feature while it is the element; null removes the element.
  void SetSplitPlane(const ZOVISpecObject_var& iElement);
  void SetSplitType(int iType);
  ZOVISpecObject_var GetSplitPlane();
  int GetSplitType();
  // 0 only for a stored 0, else 1; a setter stores 1 for 1, else 0.
  HRESULT GetSewingIntersectMode(int& oMode);
  HRESULT SetSewingIntersectMode(int iMode);
  HRESULT GetSewingSimplifyMode(int& oMode);
  HRESULT SetSewingSimplifyMode(int iMode);

  // The sewing road on the body before the feature: the result body, its topological data handed
  // over. Errors: "PrtInt3" without a skin, "PrtInt4" for a face that does not resolve in the body,
  // "PrtSplitInp5" when the skin does not close the body over the faces, "PrtSplitInp4" when it
  // leaves nothing.
  ZOVBody* Sew(ZOVBody* iBody, ZOVTopData** oTopData, bool iAlign);

 private:
  ZOVISpecObject_var Spec();
  ZOVISpecAttrAccess_var Access();
  bool IsSewing();
  ZOVBaseUnknown* _owner;
};

#endif
