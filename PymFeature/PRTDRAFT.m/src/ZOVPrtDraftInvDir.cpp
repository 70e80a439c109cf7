// The draft's pulling direction under the transformation of a copy (a pattern instance, a mirror).
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDraft.h"
#include "ZOVISpecObject.h"
#include "ZOVIPrtMirrorMathDirection.h"

// The draft's pulling direction follows the transformation of a copy, unless an element gives it.
class ZOVPrtDraftInvDir : public virtual ZOVIPrtMirrorMathDirection {
  ZOVDeclareClass;

 public:
  int TransformDirection(const ZOVMathTransformation& iTransformation) {
    ZOVIDraft_var draft(GetImpl());
    if (!draft || draft->GetDirectionElement(1) || iTransformation.IsIdentity()) return 0;
    ZOVMathVector v;
    if (FAILED(draft->GetDirectionVector(1, v))) return 0;
    ZOVMathVector moved = iTransformation * v;
    const double n = moved.Norm();
    moved = n > 0.0 ? ZOVMathVector(moved.GetX() / n, moved.GetY() / n, moved.GetZ() / n) : ZOVMathVector(1, 0, 0);
    draft->SetDirectionVector(1, moved);
    return 1;
  }
};

ZOVImplementClass(ZOVPrtDraftInvDir, BOAImplementation, ZOVIPrtMirrorMathDirection, "Draft");
ZOVImplementBOA(ZOVIPrtMirrorMathDirection, ZOVPrtDraftInvDir);
