// The trim's face-selection clean-up: a selected face that lies on neither operand of the trim
// leaves its list.
#include "ZOVClassMacros.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVISpecObject.h"
#include "ZOVITrim.h"
#include "ZOVPrtBooleanNames.h"

namespace {

// Whether the face reference finds cells in the result of one of the operands.
bool OnAnOperand(const ZOVIMfBRep_var& iFace, const ZOVIPrtBooleanOperation_var& iTrim) {
  for (const ZOVISpecObject_var& operand : {iTrim->GetFirstOperand(), iTrim->GetSecondOperand()}) {
    ZOVISpecObject_var producer = operand ? operand->GetFather() : ZOVISpecObject_var();
    ZOVListPtrZOVCell cells;
    bool found = producer && SUCCEEDED(iFace->ListCells(producer, cells)) && cells.Size();
    for (ZOVCell* c : cells) c->Release();
    if (found) return true;
  }
  return false;
}

}  // namespace

class ZOVPrtTrimServices : public virtual ZOVIPrtTrim {
  ZOVDeclareClass;

 public:
  HRESULT PurgeFaceLists(ZOVListValZOVISpecObject_var& ioRemoved, ZOVListValZOVISpecObject_var& ioKept) override {
    ZOVIPrtBooleanOperation_var trim(GetImpl());
    ZOVITrim_var edit(GetImpl());
    if (!trim) return E_FAIL;
    bool purged = false;
    for (int side = 0; side < 2; ++side) {
      const char* kinds[3] = {side ? PrtKeepFaces : PrtRemoveFaces, side ? PrtKeepByAdjacentFaces : PrtRemoveByAdjacentFaces,
                              side ? PrtAdjacentForKeepFaces : PrtAdjacentForRemoveFaces};
      ZOVListValZOVISpecObject_var faces;
      for (const char* kind : kinds) trim->GetTrimFaces(kind, faces);
      for (int i = 1; i <= faces.Size(); ++i) {
        ZOVIMfBRep_var face(faces[i].get());
        if (!face || !edit || OnAnOperand(face, trim)) continue;
        if (side)
          edit->RemoveKeepFace(faces[i]);
        else
          edit->RemoveRemoveFace(faces[i]);
        (side ? ioKept : ioRemoved).Append(faces[i]);
        purged = true;
      }
    }
    return purged ? E_FAIL : S_OK;
  }
};

ZOVImplementClass(ZOVPrtTrimServices, BOAImplementation, ZOVIPrtTrim, "Trim");
ZOVImplementBOA(ZOVIPrtTrim, ZOVPrtTrimServices);
