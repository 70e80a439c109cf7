// The trim's face-selection clean-up: a selected face that fails the B-rep check against the trim
// (it lies on nothing the trim is made from) leaves its list.
#include "ZOVClassMacros.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVISpecObject.h"
#include "ZOVITrim.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtBooleanNames.h"

class ZOVPrtTrimServices : public virtual ZOVIPrtTrim {
  ZOVDeclareClass;

 public:
  // The return code tells whether the lists were in order: S_OK when no face was taken out, E_FAIL
  // when at least one was. E_FAIL also comes, with both output lists untouched, when the object is
  // no boolean operation.
  HRESULT PurgeFaceLists(ZOVListValZOVISpecObject_var& ioRemoved, ZOVListValZOVISpecObject_var& ioKept) override {
    ZOVIPrtBooleanOperation_var trim(GetImpl());
    ZOVITrim_var edit(GetImpl());
    if (!trim) return E_FAIL;
    bool purged = false;
    // Side 0 gathers the three removal lists and side 1 the three keep lists, so a purged face
    // goes back to the caller through the matching output list.
    for (int side = 0; side < 2; ++side) {
      const char* kinds[3] = {side ? PrtKeepFaces : PrtRemoveFaces, side ? PrtKeepByAdjacentFaces : PrtRemoveByAdjacentFaces,
                              side ? PrtAdjacentForKeepFaces : PrtAdjacentForRemoveFaces};
      ZOVListValZOVISpecObject_var faces;
      for (const char* kind : kinds) trim->GetTrimFaces(kind, faces);
      for (int i = 1; i <= faces.Size(); ++i) {
        ZOVIMfBRep_var face(faces[i].get());
        // A face without the B-rep interface cannot be checked and stays.
        if (!face || !edit || ZOVMfCheckBRep(faces[i].get(), GetImpl())) continue;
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
